/*
 * Parses a text into launches, each a list of ready-made actions, and plays one launch step by
 * step. Because Read turns every line into its action first, a syntax error surfaces there and not
 * halfway through Play. Play stops at the first step that throws.
 */
#include "playtest/Script.h"

#include "platform/base/Text.h"
#include "platform/storage/Json.h"
#include "playtest/Arguments.h"
#include "playtest/Eyes.h"
#include "playtest/Output.h"
#include "playtest/Session.h"

namespace Playtest {

std::vector<Script> Script::Read(std::string_view text) {
    // One script exists from the start, so a text without `relaunch` gives one launch, and a
    // single `relaunch` gives two.
    std::vector<Script> launches(1);
    int lineNumber = 0;
    for (const std::string& untrimmed : Split(text, '\n')) {
        ++lineNumber;
        const std::string line(Trim(untrimmed));
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            Arguments arguments(line);
            if (arguments.Accept("relaunch"))
                launches.emplace_back();
            else
                launches.back()._steps.push_back({lineNumber, line, ReadCommand(arguments)});
            // Applies to `relaunch` as well as to commands: leftover words are an error.
            arguments.ExpectEnd();
        } catch (const SyntaxError& error) {
            throw SyntaxError(fmt::format("line {}: {}: {}", lineNumber, line, error.what()));
        }
    }
    return launches;
}

void Script::Play(Session& session) const {
    for (const Step& step : _steps) {
        try {
            step.action(session);
            CheckOutput();
        } catch (const std::exception& error) {
            const std::string failure = fmt::format("line {}: {}: {}", step.lineNumber, step.line, error.what());
            // Launch would throw on a closed session and hide the real failure, so this one goes
            // without the visible texts.
            if (session.IsClosed())
                throw Failure(failure);
            // The step may have failed before the game was started, and the visible texts need an
            // engine.
            session.Launch();
            throw Failure(fmt::format("{}\nvisible: {}", failure, ToJsonText(VisibleTexts())));
        }
    }
}

} // namespace Playtest
