#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/animation/AnimatorId.h"

namespace Game {

// Writes the companion's decisions to the state-machine log, and shows its latest lines to testers at the bottom of
// the screen.
class FSMLogger : public Singleton<FSMLogger> {
public:
    bool showDebug = false; // the debug panel's switch
    bool active = false;    // the run's switch

    // The triggers' names by their hashes; empty until one fires while the logger is active.
    std::map<int, std::string> StateNames;

    static void LogOnStateEnter(std::string_view state);
    void LogTrigger(AnimatorId trigger);

    // In pixels: the height of a line, and how far the view is scrolled so that the last line shows.
    static int FontSize(int screenHeight) { return 2 * screenHeight / 140; }
    static int ScrollOffset(int fontSize, int lineCount) { return std::max(0, fontSize * lineCount - 280); }

    void OnGUI() override;
};

} // namespace Game
