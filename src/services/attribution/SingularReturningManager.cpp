/*
 * Compares today's local date with the stored one, and sends the returning-player milestone the
 * first time they differ.
 */
#include "services/attribution/SingularReturningManager.h"

#include "core/OrrowinLogger.h"
#include "platform/storage/Preferences.h"
#include "services/attribution/SingularEventsManager.h"
#include <ctime>
#include <fmt/chrono.h>

namespace Game {

namespace {

constexpr const char* LastOpenedKey = "Singular_LastOpened";
constexpr const char* SentKey = "Singular_D1RRSent";
constexpr const char* DateFormat = "%m/%d/%Y %H:%M:%S"; // local time

std::string FormatDate(const std::tm& date) {
    char text[32];
    // A four-digit year gives 19 characters, which fit the buffer with their terminator;
    // strftime's result is the string's length.
    return {text, std::strftime(text, sizeof text, DateFormat, &date)};
}

std::tm ParseDate(const std::string& text) {
    std::tm date{};
    const char* end = strptime(text.c_str(), DateFormat, &date);
    // The whole text must match, so trailing characters are rejected too. Awake catches the
    // exception and logs a warning.
    if (!end || *end != '\0')
        throw std::invalid_argument(fmt::format("\"{}\" is not a date and time", text));
    return date;
}

bool IsSameDay(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}

void CheckIfReturning() {
    Preferences& preferences = Preferences::Get();
    if (preferences.HasKey(SentKey))
        return;

    const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(Clock::WallTime()));
    const bool wasOpenedBefore = preferences.HasKey(LastOpenedKey);
    // The stored date is parsed only if there is one. A second launch on the same day stops here.
    if (wasOpenedBefore && IsSameDay(ParseDate(preferences.GetString(LastOpenedKey)), now))
        return;

    preferences.SetString(LastOpenedKey, FormatDate(now));
    // A first launch has only recorded its date. A later launch on a different day, whether one or
    // five days on, sends the milestone and sets the flag that ends all further checks.
    if (wasOpenedBefore) {
        SingularEventsManager::ReturningDay1User();
        preferences.SetInt(SentKey, 1);
    }
}

} // namespace

void SingularReturningManager::Awake() {
    try {
        CheckIfReturning();
    } catch (const std::exception& error) {
        OrrowinLogger::LogWarning(fmt::format("Error checking if player is returning: {}", error.what()));
    }
}

} // namespace Game
