#pragma once

#include "core/Prelude.h"
#include <string>

namespace Game {

// The local reminders that ask the player to come back. A launch cancels those of the one before and its first run
// schedules them anew, so only one set is ever pending.
class NotificationsService : public Service {
public:
    // These two act once in a launch.
    void InitService();
    // Schedules the game attributes LocalNotification_<n>_Text and _Time (hours), from 1 up to the first gap.
    void TriggerComeBackNotifications();

    void RequestPermissionToNotify();
    void ClearAllNotifications();
    void CreateNotification(int hoursToTrigger, const std::string& title, const std::string& body);

private:
    bool _alreadyInitialized = false;
    bool _comeBackAlreadyTriggered = false;
};

} // namespace Game
