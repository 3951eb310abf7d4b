#pragma once

#include "core/Prelude.h"

namespace Game {

// The local reminders that ask the player to come back.
class NotificationsService : public Service {
public:
    void InitService();
    // Acts once in a launch.
    void TriggerComeBackNotifications();
};

} // namespace Game
