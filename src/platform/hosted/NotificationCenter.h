#pragma once

#include "platform/hosted/Journal.h"
#include "platform/scene/Engine.h"
#include <chrono>
#include <string>
#include <vector>

namespace Platform {

struct NotificationChannel {
    enum class Importance { Low = 2, Default, High };

    std::string id, name, description;
    Importance importance = Importance::Default;
};

struct Notification {
    std::string title, text;
    std::chrono::system_clock::time_point fireTime;
    std::string smallIcon, largeIcon;
    std::string channelId;
};

// Stands in for the device's local notifications. It shows none: requests go to "notifications.jsonl" in the data
// folder.
class NotificationCenter : public Module {
public:
    static NotificationCenter& Get() { return Engine::Get<NotificationCenter>(); }

    void RegisterChannel(const NotificationChannel& channel);
    void RequestPermission(std::string_view permission);
    bool HasPermission(std::string_view /*permission*/) const { return isPermitted; }

    void Schedule(Notification notification);
    // Those scheduled and those shown.
    void CancelAll();
    // Since launch.
    const std::vector<Notification>& Scheduled() const { return _scheduled; }

    bool isPermitted = true;

private:
    Journal _journal{"notifications"};
    std::vector<Notification> _scheduled;
};

} // namespace Platform
