/*
 * Passes state changes to the FSM log and draws the logged lines as a column of text over the
 * game.
 */
#include "companion/FSMLogger.h"

#include "companion/states/CompanionStates.h"
#include "core/OrrowinLogger.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"

namespace Game {

namespace {
constexpr int ViewLeft = 10, ViewTopAboveBottom = 350; // pixels
constexpr Color TextColor{1, 1, 0, 1};
} // namespace

void FSMLogger::LogOnStateEnter(std::string_view state) {
    OrrowinLogger::LogFSM(fmt::format("OnStateEnter: {}", state));
}

// The trigger itself is not used. The first call while active fetches the state names, and later
// calls keep them.
void FSMLogger::LogTrigger(AnimatorId) {
    if (active && StateNames.empty())
        StateNames = CompanionStates::GetStateHashNameMapping();
}

void FSMLogger::OnGUI() {
    if (!active || !showDebug)
        return;
    const OrrowinLogger::Lines& lines = OrrowinLogger::LogFSMMessages;
    const int screenHeight = ToInt(Screen::Height());
    const int size = FontSize(screenHeight);
    const int top = screenHeight - ViewTopAboveBottom;

    int y = top - ScrollOffset(size, static_cast<int>(lines.size()));
    for (const std::string& line : lines) {
        // Lines above the top edge are skipped but still take up their height. With a top of 730,
        // a size of 20 and an offset of 40, the third line is the first one drawn, at 730.
        if (y >= top)
            Overlay::Label(Vec2(ViewLeft, y), line, TextColor, static_cast<float>(size));
        y += size;
    }
}

} // namespace Game
