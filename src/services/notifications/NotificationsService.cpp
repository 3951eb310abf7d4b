/*
 * Sets up the phone's local notifications and schedules the come-back reminders from the game
 * data. InitService registers the channel, cancels what is pending and sees to the permission; it
 * belongs before TriggerComeBackNotifications, since its cancelling would wipe out reminders
 * scheduled earlier. Two flags make repeated calls of either harmless.
 */
#include "services/notifications/NotificationsService.h"

#include "core/OrrowinLogger.h"
#include "data/AttributeTypes.h"
#include "data/GameDataManager.h"
#include "platform/hosted/NotificationCenter.h"
#include "services/analytics/AnalyticsService.h"
#include <algorithm>

namespace Game {

namespace {

constexpr const char* ChannelId = "chanel_id"; // devices know it under this spelling
constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";
constexpr double MaxHours = 1e6; // about as far as a time point reaches

void TrackPermission(const char* step, int value) {
    Services::Get<AnalyticsService>().TrackNotifications("PlayerSettings", "PushNotifications", step, value);
}

} // namespace

void NotificationsService::InitService() {
    if (std::exchange(_alreadyInitialized, true))
        return;
    // Android drops a notification whose channel is not registered, so this precedes any
    // scheduling.
    NotificationCenter::Get().RegisterChannel(
        {ChannelId, "Notifications", "Timing notifications", NotificationChannel::Importance::High});
    ClearAllNotifications();
    RequestPermissionToNotify();
}

void NotificationsService::RequestPermissionToNotify() {
    NotificationCenter& center = NotificationCenter::Get();
    // With the permission already granted, the player is not asked, and the analytics get 0 for
    // the request and -1 for the opt-in. Otherwise the system is asked and a 1 is tracked.
    if (center.HasPermission(Permission)) {
        TrackPermission("PermissionRequested", 0);
        TrackPermission("Opt-In", -1);
    } else {
        center.RequestPermission(Permission);
        TrackPermission("PermissionRequested", 1);
    }
}

void NotificationsService::ClearAllNotifications() {
    NotificationCenter::Get().CancelAll();
}

void NotificationsService::TriggerComeBackNotifications() {
    // The flag is set before any data is read, so a call that ends early at a gap or an error is
    // not repeated either.
    if (std::exchange(_comeBackAlreadyTriggered, true))
        return;
    const GameDataManager& data = *GameDataManager::Instance();
    // Reminders are scheduled as they are read, so those before a gap stay. With numbers 1, 2 and
    // 4 defined, 1 and 2 are scheduled and 4 is never reached.
    for (int number = 1; number <= AttributeTypes::ComeBackNotifications; ++number) {
        const std::string key = fmt::format("LocalNotification_{}", number);
        std::string text;
        double hours = 0;
        try {
            if (!data.TryGetGameAttributeSlow(key + "_Text", text) ||
                !data.TryGetGameAttributeSlow(key + "_Time", hours))
                return;
        } catch (const std::invalid_argument& error) {
            // The run that is starting matters more than a reminder.
            return OrrowinLogger::LogError(fmt::format("{} cannot be read: {}", key, error.what()));
        }
        // Clamped while still a double, because converting one that does not fit an int is
        // undefined. 5e9 hours becomes 1000000, and 24.9 is cut to 24.
        CreateNotification(static_cast<int>(std::clamp(hours, -MaxHours, MaxHours)), "Cindervale", text);
    }
}

void NotificationsService::CreateNotification(int hoursToTrigger, const std::string& title, const std::string& body) {
    // The hours count from the moment of this call, by the wall clock.
    NotificationCenter::Get().Schedule({.title = title,
                                        .text = body,
                                        .fireTime = Clock::WallTime() + std::chrono::hours(hoursToTrigger),
                                        .smallIcon = "cindervale_small",
                                        .largeIcon = "cindervale",
                                        .channelId = ChannelId});
}

} // namespace Game
