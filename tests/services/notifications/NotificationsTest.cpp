/*
 * Starts runs and inspects which reminders the notification centre then holds and what was written
 * to its journal. The scheduled list shows the reminders themselves, while the journal shows how
 * often something was asked for, which is how repeats are noticed. Changes to the game data must
 * be made before the run starts.
 */
#include "GameTest.h"
#include "platform/hosted/NotificationCenter.h"
#include "support/JournalEntries.h"

namespace Game {

namespace {

using testing::ElementsAre;

// The reminders that ask the player back, and the question that comes before them.
class NotificationsTest : public GameTest {
protected:
    static std::vector<std::string> Designs() { return JournalEntries("game-analytics", "design"); }
};

TEST_F(NotificationsTest, RemindersEndAtTheFirstGapAndAreScheduledOnceInALaunch) {
    // Renaming the key leaves reminder 3 without a time. Reminder 4 is complete, but it lies
    // behind the gap and must not be scheduled, so two remain.
    EditDatabase("GameParameters.0.data.key=LocalNotification_3_Time.key", R"("Retired")");
    EditDatabase("GameParameters.0.data.+", R"({"key": "LocalNotification_4_Text", "value": "Too late"})");
    EditDatabase("GameParameters.0.data.+", R"({"key": "LocalNotification_4_Time", "value": "240"})");
    StartRun();
    // The second run of the launch
    Play("press @pause\npress @leave\nuntil scene MainMenu\npress @play\nuntil scene GameScene\nbot 0.1");

    const std::vector<Notification>& reminders = NotificationCenter::Get().Scheduled();
    ASSERT_EQ(reminders.size(), 2u);
    for (const auto& [reminder, hours] : {std::pair{reminders[0], 24}, {reminders[1], 72}}) {
        // Some time has passed since the scheduling, so slightly less than 24 or 72 hours is left;
        // rounding up gives the full number back.
        EXPECT_EQ(std::chrono::ceil<std::chrono::hours>(reminder.fireTime - Clock::WallTime()).count(), hours);
        EXPECT_EQ(reminder.title, "Cindervale");
        EXPECT_EQ(reminder.channelId, "chanel_id");
        EXPECT_EQ(reminder.smallIcon, "cindervale_small");
        EXPECT_EQ(reminder.largeIcon, "cindervale");
    }
    EXPECT_THAT(reminders[1].text, testing::HasSubstr("Three days"));
    // Two titles after two runs mean that the second run scheduled nothing new.
    EXPECT_EQ(JournalEntries("notifications", "title").size(), 2u);
    EXPECT_THAT(JournalEntries("notifications", "name"), ElementsAre("Notifications"));
    EXPECT_THAT(JournalEntries("notifications", "importance"), ElementsAre("4"));
}

TEST_F(NotificationsTest, WithoutThePermissionTheLaunchAsksForIt) {
    // The launch is made separately, so that the permission can be taken away before the run
    // starts.
    session.Launch();
    NotificationCenter::Get().isPermitted = false;
    StartRun();
    EXPECT_THAT(JournalEntries("notifications", "requestPermission"),
                ElementsAre("android.permission.POST_NOTIFICATIONS"));
    const std::vector<std::string> designs = Designs();
    EXPECT_EQ(std::ranges::count(designs, "PlayerSettings:PushNotifications:PermissionRequested"), 1);
    // Asking alone must not be counted as consent.
    EXPECT_EQ(std::ranges::count(designs, "PlayerSettings:PushNotifications:Opt-In"), 0);
    EXPECT_EQ(console.Count("PlayerSettings:PushNotifications:PermissionRequested:1"), 1);
}

} // namespace

} // namespace Game
