#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Playtest {

class Arguments;
class Session;

using Action = std::function<void(Session&)>;

// Reads the command that the line starts with, and its arguments. Throws SyntaxError.
Action ReadCommand(Arguments& line);
// A line for each command, for --help.
std::string DescribeCommands();

// The commands of one launch of the game.
class Script {
public:
    // Reads the whole text before anything runs. Each `relaunch` line starts another script. Throws SyntaxError.
    static std::vector<Script> Read(std::string_view text);

    // Throws Failure with the line, the reason and the visible texts.
    void Play(Session& session) const;

private:
    struct Step {
        int lineNumber;
        std::string line;
        Action action;
    };

    std::vector<Step> _steps;
};

} // namespace Playtest
