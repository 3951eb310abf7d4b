/*
 * Checks that the back end can be used, then fetches and activates the remote configuration,
 * trying again after a failure up to a fixed number of times. The result is the published version,
 * or nothing when the check or the last attempt fails.
 */
#include "data/backend/FirebaseInitializer.h"

#include "core/OrrowinLogger.h"
#include "data/backend/FailureOf.h"
#include "platform/hosted/Backend.h"
#include "platform/hosted/RemoteConfigClient.h"

namespace Game {
namespace {

// Set on the shared client, so it stays in force until other code sets another, as
// RemoteConfigService does.
constexpr int StartUpFetchIntervalMilliseconds = 1000;
constexpr int Attempts = 5;
constexpr float SecondsBetweenAttempts = 1;

} // namespace

Task<std::optional<std::string>> FirebaseInitializer::InitializeFirebaseAsync() {
    OrrowinLogger::Log("[Firebase] Initializing Firebase...");
    const bool isAvailable = co_await Backend::Get().CheckDependencies();
    if (!isAvailable) {
        OrrowinLogger::LogError("[Firebase] Failed to check Firebase dependencies.");
        co_return std::nullopt;
    }
    OrrowinLogger::Log("[Firebase] Firebase is initialized and ready!");
    RemoteConfigClient::Get().minimumFetchIntervalMilliseconds = StartUpFetchIntervalMilliseconds;
    co_return co_await FetchLatestVersionWithRetriesAsync(Attempts, SecondsBetweenAttempts);
}

// With five attempts and a delay of one second, a back end that keeps failing costs at least five
// seconds of waiting before nothing is returned.
Task<std::optional<std::string>> FirebaseInitializer::FetchLatestVersionWithRetriesAsync(int maxAttempts, float delay) {
    RemoteConfigClient& client = RemoteConfigClient::Get();
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        OrrowinLogger::Log(fmt::format("[Firebase] Attempt {}: Fetching data...", attempt));
        // Remembers which of the two steps ran last, for the warning. A failed activation starts
        // over with a new fetch.
        const char* step = "Attempt";
        std::optional<std::string> failure = co_await FailureOf(client.Fetch(/*maxCacheAge=*/0));
        if (!failure) {
            step = "Activation attempt";
            failure = co_await FailureOf(client.FetchAndActivate());
        }
        if (!failure) {
            OrrowinLogger::Log("<color=green>[Firebase] Data fetched and activated successfully!</color>");
            // An empty text is passed on as it is; nothing is kept for failure.
            co_return client.GetValue("latest_version");
        }
        OrrowinLogger::LogWarning(fmt::format(
            "<color=#FF9900>[Firebase] {} {} failed. Retrying in {} seconds...</color>", step, attempt, delay));
        co_await WaitForSeconds(delay);
    }
    OrrowinLogger::LogError("<color=red>[Firebase] Failed to fetch data after multiple attempts.</color>");
    co_return std::nullopt;
}

} // namespace Game
