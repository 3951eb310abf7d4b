#include "app/screens/IntroScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UICharacterUnlockPopup.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

struct Introduction {
    std::string name, portrait, firstLine, secondLine;

    JSON_FIELDS(name, portrait, firstLine, secondLine)
};

// In a box of its own, so that nothing moves when it appears.
SceneObject* Line(Parent column, const std::string& text) {
    auto card = Row(Box(column, "line", {.height = 190}), Theme::Card, {.anchor = Stretch});
    Label(card, text, {.size = 52}, {.height = 136, .grow = 1});
    return card;
}

} // namespace

void BuildIntroScreen(SceneObject& scene) {
    const auto intro = Files::LoadContent<Introduction>("text/intro.json");
    auto root = Popup(scene, "Intro", RunOrder::Intro);
    auto& popup = root->Add<UICharacterUnlockPopup>();
    popup._scaleSound = "sfx/Unlock";

    // High enough that the movement hint, which may come up while she still speaks, stands clear below her lines.
    auto column = Column(root, {.anchor = Center, .y = 380, .width = 860});
    auto stage = Box(column, "stage", {.height = 600});
    Icon(stage, "effects/Rays", 1100)->color = Theme::Ember.WithAlpha(0.55f);
    popup._portrait = Icon(stage, Sprite(intro.portrait), 480, {.anchor = Bottom, .y = 100});
    popup._portrait->Frame().pivot = {0.5f, 0}; // the bust's cut edge stays behind the ribbon
    Title(stage, intro.name, {.anchor = Bottom, .width = 820});
    popup._text1 = Line(column, intro.firstLine);
    popup._text2 = Line(column, intro.secondLine);
    ShowWhile(root, RunStates::Intro);
}

} // namespace Game
