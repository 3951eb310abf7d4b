#pragma once

#include <string>

#include "core/Singleton.h"

// Two probes for the team. Nothing reads what they produce; add one to a scene and watch the console.
namespace Game {

// Logs the game-analytics service's own remote values, once it has started and whenever they change.
class RemoteConfigGA : public Singleton<RemoteConfigGA> {
public:
    void Start() override;

private:
    Task<> WatchRemoteValues();
    void LogRemoteValues();
};

// Walks through the back end's start-up and reports each step.
class TestFBB : public Component {
public:
    void Start() override;

    std::string title = "Back-end check";
    std::string status = "Checking Firebase dependencies...";
    std::string projectName = "Project Name: Unknown";
    std::string projectId = "Project ID: Unknown";
    std::string displayText = "Latest group: not loaded";
    double startTime = 0;

private:
    Task<> Probe();
    void Report(LogLevel level, std::string newStatus);
};

} // namespace Game
