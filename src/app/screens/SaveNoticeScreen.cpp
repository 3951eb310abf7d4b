/*
 * Builds a toast at the top of the screen that warns of failed saving. The texts come from JSON as
 * four sets, which are copied into a UISaveFailureNotice together with the two labels and the
 * screen to show.
 */
#include "app/screens/SaveNoticeScreen.h"

#include "app/ui/PopIn.h"
#include "app/ui/Widgets.h"
#include "flow/ui/UISaveFailureNotice.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

// From content/text/save-notice.json.
struct SaveNoticeWords {
    UISaveFailureNotice::Words career, run, noFolder, kept;
    JSON_FIELDS(career, run, noFolder, kept)
};

} // namespace

void BuildSaveNoticeScreen(SceneObject& root) {
    const auto words = Files::LoadContent<SaveNoticeWords>("text/save-notice.json");
    // The component has an object of its own above the screen that it keeps in _notice, so hiding
    // the screen leaves the component active.
    auto& notice = root.CreateChild("SaveNotice").Add<UISaveFailureNotice>();
    // Above the update dialog, and open to taps: play goes on below it.
    auto screen = FullScreen(notice, "notice", Theme::Order::Topmost + 2);
    screen->Add<CanvasGroup>().blocksTaps = false;

    auto toast =
        Row(screen, Theme::Wood,
            {.anchor = Top, .y = -Theme::ScreenMargin, .width = 960, .gap = 30, .padding = Insets(52, 40, 52, 48)});
    toast->Add<PopIn>();
    Icon(toast, "ui/IconWarning", 104);
    auto lines = Column(toast, {.grow = 1, .gap = 6});
    notice.career = words.career;
    notice.run = words.run;
    notice.noFolder = words.noFolder;
    notice.kept = words.kept;
    // The labels start with the career words; the notice holds the other sets as well and can
    // exchange them.
    notice._title = Label(lines, words.career.title, {.color = Theme::Gold, .align = Align::Start, .heavy = true});
    notice._text =
        Label(lines, words.career.text, {.size = Theme::SmallText, .color = Theme::Cream, .align = Align::Start});
    notice._notice = screen;
}

} // namespace Game
