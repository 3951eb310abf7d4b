/*
 * Most methods test their switch, add a prefix where the channel has one and hand the line to
 * Write, which stores it and prints it. The coloured variants go through Log and so obey its
 * switch. Some channels share a list, and there the prefix tells their lines apart.
 */
#include "core/OrrowinLogger.h"

#include <fmt/chrono.h>

namespace Game {
namespace {

void Keep(OrrowinLogger::Lines& lines, std::string_view line) {
    lines.emplace_back(line);
    // With 200 lines held, the next one pushes out the oldest, so a list stays bounded however
    // long the game runs.
    while (lines.size() > OrrowinLogger::MaxLines)
        lines.pop_front();
}

void Write(OrrowinLogger::Lines& lines, std::string_view line, LogLevel level = LogLevel::Info) {
    Keep(lines, line);
    Console::Write(level, line);
}

// The colour markup becomes part of the message, so it is stored in LogMessages as well as
// printed.
void LogInColor(std::string_view color, std::string_view message) {
    OrrowinLogger::Log(fmt::format("<color={}>{}</color>", color, message));
}

} // namespace

void OrrowinLogger::Log(std::string_view message, const Object*) {
    if (IsEnabled)
        Write(LogMessages, message);
}

void OrrowinLogger::LogWarning(std::string_view message, const Object*) {
    if (IsWarningsEnabled)
        Write(WarningMessages, message, LogLevel::Warning);
}

void OrrowinLogger::LogError(std::string_view message, const Object*) {
    if (IsErrorsEnabled)
        Write(ErrorMessages, message, LogLevel::Error);
}

void OrrowinLogger::LogGreen(std::string_view message) {
    LogInColor("#00FF0F", message);
}

void OrrowinLogger::LogOrange(std::string_view message) {
    LogInColor("orange", message);
}

void OrrowinLogger::LogBlue(std::string_view message) {
    LogInColor("blue", message);
}

void OrrowinLogger::LogDataTracking(std::string_view message) {
    if (IsLogDataTrackingEnabled)
        Write(LogMessages, message);
}

void OrrowinLogger::LogAnalytics(std::string_view message) {
    // Takes its place among the 200 lines of LogMessages, together with those of Log and
    // LogDataTracking.
    Write(LogMessages, fmt::format("[Analytics] {}", message));
}

void OrrowinLogger::LogEnemies(std::string_view message, const Object*) {
    if (IsLogEnemiesEnabled)
        Write(LogMessagesEnemies, fmt::format("[Enemies] {}", message));
}

void OrrowinLogger::LogFSM(std::string_view message) {
    // Leaving early spares the clock reading and the formatting below.
    if (!IsLogFSMEnabled)
        return;
    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(Clock::WallTime()));
    const std::string line = fmt::format("[{:02}:{:02}:{:02}] {}", now.tm_hour, now.tm_min, now.tm_sec, message);
    // The list holds nothing but these lines, so it keeps them without the prefix that the console
    // gets, for example "[09:05:03] Idle".
    Keep(LogFSMMessages, line);
    Console::Log("[FSM] " + line);
}

void OrrowinLogger::LogPassiveSkills(std::string_view message, const Object*) {
    // Goes to the console only; no list keeps these lines.
    if (IsLogDPassiveSkillsEnabled)
        Console::Log(fmt::format("[PassiveSkills] {}", message));
}

void OrrowinLogger::LogLLMData(std::string_view message, const Object*) {
    // Shares its list with LogEnemies, so both channels compete for the same 200 places.
    if (IsLogLLMEnabled)
        Write(LogMessagesEnemies, fmt::format("[LLM] {}", message));
}

} // namespace Game
