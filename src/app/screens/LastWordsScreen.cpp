/*
 * Builds two rows of portrait and speech bubble, one tied to the defeat state and one to the
 * victory state. Both are filled from one JSON record, and LastWordsRow hands its questions,
 * thinking texts and pace to the AICODialogContainer that it puts on the row. The victory row also
 * gets a chat button; the defeat row goes without.
 */
#include "app/screens/LastWordsScreen.h"

#include "app/ui/PopIn.h"
#include "app/ui/Widgets.h"
#include "companion/chat/AICODialogContainer.h"
#include "companion/chat/CompanionLikeness.h"
#include "companion/chat/EndGameChatButton.h"
#include "flow/ui/RunStates.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

struct LastWords {
    std::string victoryQuestion, defeatQuestion;
    std::vector<std::string> thinkingTexts;
    int charactersPerSecond = 10;

    JSON_FIELDS(victoryQuestion, defeatQuestion, thinkingTexts, charactersPerSecond)
};

// Returns the row that holds the portrait and the bubble.
SceneObject* LastWordsRow(SceneObject& scene, UIState state, const LastWords& words, std::string question) {
    // One step above the RunOrder::Menu of the victory and defeat popups, so that the row lies
    // over them.
    auto root = FullScreen(scene, "LastWords", RunOrder::Menu + 1);
    auto row = Row(root, {.anchor = BottomEdge, .margin = Insets(20, 0, 36, 0), .gap = 8, .align = Align::End});
    row->Add<PopIn>();
    row->Add<CompanionLikeness>().portrait = Icon(row, "heroes/NellRawlinsPortrait", 250);

    auto bubble = Row(row, Theme::Bubble, {.y = 60, .height = 220, .grow = 1});
    auto& dialog = row->Add<AICODialogContainer>();
    dialog._txAICOResponse =
        Label(bubble, "", {.size = 38, .align = Align::Start, .literal = true}, {.height = 136, .grow = 1});
    // The reply is not known here, so its text may shrink from 38 down to 20 to fit the box.
    dialog._txAICOResponse->format.minSize = 20;
    dialog._promptFile = "text/bubble-prompt.json";
    dialog._showQuestion = std::move(question);
    dialog._thinkingTexts = words.thinkingTexts;
    dialog._charactersPerSecond = words.charactersPerSecond;
    ShowWhile(root, state);
    return row;
}

} // namespace

void BuildLastWordsScreens(SceneObject& scene) {
    const auto words = Files::TryLoadContent<LastWords>("text/last-words.json");
    // Without the file this returns before it creates an object, and the run ends without bubbles.
    if (!words)
        return;
    LastWordsRow(scene, RunStates::Defeat, *words, words->defeatQuestion);
    auto victory = LastWordsRow(scene, RunStates::Victory, *words, words->victoryQuestion);
    victory->Add<EndGameChatButton>().button = IconButton(victory, "chat-victory", "ui/IconChat", {.y = 122});
}

} // namespace Game
