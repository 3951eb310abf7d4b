/*
 * Stamps an entry with the time and appends it as a line, moving the file aside once it is full.
 */
#include "platform/hosted/Journal.h"

#include <fmt/chrono.h>
#include <utility>

#include "platform/base/Console.h"
#include "platform/scene/Clock.h"
#include "platform/storage/Files.h"

namespace Platform {

void Journal::Write(Json entry) {
    entry.Set("time", fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(Clock::WallTime()))));
    try {
        const std::string file = _name + ".jsonl";
        // The entry that reaches the capacity is still written to the file that moves.
        if (Files::Data().AppendLine(file, entry.Dump()) >= _capacity)
            Files::Data().Rename(file, _name + ".old.jsonl");
        // A success arms the warning again.
        _isFailing = false;
    } catch (const FileError& error) {
        if (!std::exchange(_isFailing, true))
            Console::LogWarning(error.what());
    }
}

} // namespace Platform
