/*
 * Reads a node through the back end and folds the outcome into one DatabaseRead, so that a failed
 * read ends here as a message and not as an exception. The other two methods go through Read and
 * thus share its trace lines.
 */
#include "data/backend/RealTimeDatabaseService.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/Backend.h"

namespace Game {
namespace {

void Trace(std::string_view step) {
    OrrowinLogger::Log(fmt::format("[GameDataLoader] RealTimeDatabaseService {}", step));
}

} // namespace

Task<std::optional<std::string>> RealTimeDatabaseService::Get(std::string path) {
    co_return (co_await Read(std::move(path))).json;
}

Task<DatabaseRead> RealTimeDatabaseService::Read(std::string path) {
    Trace(fmt::format("Get <color=#00FF0F>{}</color> .", path));
    Trace("GetReference GetValueAsync.");
    Trace("await task.ContinueWithOnMainThread");
    DatabaseRead read;
    try {
        // The path is not moved, as the trace below still needs it.
        read.json = co_await Backend::Get().Read(path);
        Trace("return from HandleDatabaseTask.");
    } catch (const std::exception& error) {
        read.failure = error.what();
        OrrowinLogger::LogError(fmt::format("Error in getting data from Realtime Database: {}", error.what()));
    }
    Trace(fmt::format("Got {} done.", path));
    // Looks at failure alone: a node that was read but has no value gives the second text.
    Trace(read.failure ? "snapshot is null " : "snapshot not null ");
    co_return read;
}

Task<> RealTimeDatabaseService::FetchSubNode(std::string path) {
    const std::optional<std::string> json = co_await Get(path);
    OrrowinLogger::Log(fmt::format("Data from {}: {}", path, json.value_or("")));
}

} // namespace Game
