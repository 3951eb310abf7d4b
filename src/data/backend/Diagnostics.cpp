/*
 * Two components write to the console what the hosted services answer. One polls until game
 * analytics has been told to initialize, then logs two remote values at once and again on every
 * update event. The other goes through the dependency check, fetch and activation in that order
 * and stops at the first step that fails, leaving its message in the public status field.
 */
#include "data/backend/Diagnostics.h"

#include "core/OrrowinLogger.h"
#include "data/backend/FailureOf.h"
#include "platform/hosted/Backend.h"
#include "platform/hosted/GameAnalyticsClient.h"
#include "platform/hosted/RemoteConfigClient.h"

namespace Game {

void RemoteConfigGA::Start() {
    StartTask(WatchRemoteValues());
}

Task<> RemoteConfigGA::WatchRemoteValues() {
    while (!GameAnalyticsClient::Get().IsInitializeCalled())
        co_await NextFrame();
    // The values may have become ready before this subscription, so they are also logged once
    // directly.
    GameAnalyticsClient::Get().OnRemoteConfigsUpdated.Subscribe(this, &RemoteConfigGA::LogRemoteValues);
    LogRemoteValues();
}

void RemoteConfigGA::LogRemoteValues() {
    const GameAnalyticsClient& client = GameAnalyticsClient::Get();
    if (!client.IsRemoteConfigsReady()) {
        OrrowinLogger::Log("<color=#00FFFF>IsRemoteConfigsReady NOT READY </color>");
        return;
    }
    OrrowinLogger::Log(fmt::format("<color=#FFFF00>DeviceID: {} {}  #dev </color>",
                                   client.GetRemoteConfigsValue("TeamDevices"),
                                   client.GetRemoteConfigsValue("popopo")));
}

void TestFBB::Start() {
    startTime = Clock::Now();
    StartTask(Probe());
}

Task<> TestFBB::Probe() {
    const bool isAvailable = co_await Backend::Get().CheckDependencies();
    if (!isAvailable)
        co_return Report(LogLevel::Error, "Firebase dependencies are not available: Unavailable");
    Report(LogLevel::Info, "Firebase is initialized and ready!");
    projectName = "Project Name: Cindervale";
    projectId = "Project ID: " + Backend::Get().Location();

    RemoteConfigClient& client = RemoteConfigClient::Get();
    client.minimumFetchIntervalMilliseconds = 1000;
    // FailureOf turns an exception into a value, so the probe can report it and end in plain
    // sequence.
    std::optional<std::string> failure = co_await FailureOf(client.Fetch(/*maxCacheAge=*/0));
    if (failure)
        co_return Report(LogLevel::Error, "Failed to fetch Remote Config data.");
    failure = co_await FailureOf(client.FetchAndActivate());
    if (failure)
        co_return Report(LogLevel::Error, "Failed to activate Remote Config data.");
    // Fetched values take effect on activation, so the group is read after it.
    displayText = "Latest group: " + client.GetValue("latest_group");
    Console::Log(displayText);
}

// The text is moved into the field first, so the console line must read the field and not the
// emptied parameter.
void TestFBB::Report(LogLevel level, std::string newStatus) {
    status = std::move(newStatus);
    Console::Write(level, status);
}

} // namespace Game
