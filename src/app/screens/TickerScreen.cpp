/*
 * Builds the companion's ticker: a chat button at the right and, beside it, a line with her head
 * and a text. UIBanter holds the button, the text and the line, so it can show or hide the line
 * without touching the button.
 */
#include "app/screens/TickerScreen.h"

#include "app/ui/PopIn.h"
#include "app/ui/Widgets.h"
#include "companion/banter/UIBanter.h"
#include "companion/chat/ChatStates.h"
#include "companion/chat/CompanionLikeness.h"

namespace Game {

void BuildTickerScreen(SceneObject& scene) {
    constexpr float BelowHud = -340;
    auto root = FullScreen(scene, "Ticker", RunOrder::Banter);
    auto& banter = root->Add<UIBanter>();
    banter._AICOChat = ChatStates::Chat;

    // The button stays when the line goes: nobody can hit a target that shows for five seconds while he is dodging.
    banter._buttonChat = IconButton(root, "chat", "ui/IconChat", {.anchor = TopRight, .x = -28, .y = BelowHud});

    // The right margin of 168 keeps the line clear of the chat button, which hangs at the same
    // height.
    auto line = Row(root, Theme::Dark,
                    {.anchor = TopEdge,
                     .y = BelowHud,
                     .margin = Insets(28, 0, 168, 0),
                     .gap = 16,
                     .padding = Insets(14, 12, 24, 12),
                     .name = "line"});
    line->Add<PopIn>();
    line->Add<CompanionLikeness>().head = Icon(line, "heroes/NellRawlinsIcon", 104);
    banter._tickerText =
        Label(line, "", {.size = 38, .align = Align::Start, .literal = true}, {.maxHeight = 200, .grow = 1});
    line->Add<AICOTicker>().tickerTextObj = banter._tickerText->Host();
    banter.UIBanterRoot = line;
    // The line starts hidden and springs in through PopIn when it is shown.
    line->SetActive(false);
}

} // namespace Game
