#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace Game {

// The game's logger: three levels, three colours and six channels, each behind a switch. A message that passes goes to
// the console and to a list of the latest lines. A context, where given, is the object that the message is about.
class OrrowinLogger {
public:
    using Lines = std::deque<std::string>;
    static constexpr size_t MaxLines = 200;

    static inline bool IsEnabled = true;
    static inline bool IsWarningsEnabled = true;
    static inline bool IsErrorsEnabled = true;
    static inline bool IsLogDataTrackingEnabled = false;
    static inline bool IsLogFSMEnabled = true;
    static inline bool IsLogDPassiveSkillsEnabled = false;
    static inline bool IsLogEnemiesEnabled = false;
    static inline bool IsLogLLMEnabled = false;

    // Oldest first.
    static inline Lines LogMessages, WarningMessages, ErrorMessages, LogMessagesEnemies, LogFSMMessages;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogGreen(std::string_view message);
    static void LogOrange(std::string_view message);
    static void LogBlue(std::string_view message);

    static void LogDataTracking(std::string_view message);
    // Has no switch.
    static void LogAnalytics(std::string_view message);
    static void LogEnemies(std::string_view message, const Object* context = nullptr);
    static void LogFSM(std::string_view message);
    static void LogPassiveSkills(std::string_view message, const Object* context = nullptr);
    static void LogLLMData(std::string_view message, const Object* context = nullptr);

    // Deliberately silent: prompts and request bodies are never written to the player's device.
    static void LogToFile(std::string_view /*message*/, std::string_view /*filePath*/, bool /*clear*/) {}
    static void ClearLogFile() {}
    static void LogGeneratedPrompts(std::string_view /*requestID*/, std::string_view /*systemText*/,
                                    std::string_view /*prePromptText*/, std::string_view /*postPromptText*/) {}
};

} // namespace Game
