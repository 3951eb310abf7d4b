/*
 * Runs simulated seconds to check how pausing, speed and level time govern physics, tweens, moves
 * and scheduled events. Components serve as owners of pause requests. The scheduler fixture
 * extends the time fixture and logs fired events with their level time, to be compared with the
 * timetable.
 */
#include "core/helpers/TransitionFunctions.h"
#include "core/time/Physics2DSimulationManager.h"
#include "core/time/SchedulerService.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

class TimeTest : public EngineTest {
protected:
    static Component& NewComponent() { return CreateObject("Host").Add<SchedulerRunner>(); }

    TimeService& time = Services::Get<TimeService>();
    Component& host = NewComponent();
};

TEST_F(TimeTest, PauseLastsWhileAnyLiveOwnerHoldsIt) {
    Component& other = NewComponent();
    time.RequestPause(&host);
    // Holds count once for each owner: the single FreePause below undoes both of host's requests.
    time.RequestPause(&host);
    time.RequestPause(&other);
    time.FreePause(&host);
    // Ending the object's life keeps its hold; destroying it, further down, drops the hold without
    // a FreePause.
    other.Host().EndLife();
    RunSeconds(1);
    EXPECT_EQ(time.Time(), 0);

    Destroy(other.Host());
    RunSeconds(1);
    EXPECT_FALSE(time.IsPaused.Value());
    EXPECT_NEAR(time.Time(), 1, 0.04f);
}

TEST_F(TimeTest, InitializeHoldsTheRunUntilTheNextRelease) {
    time.TimeFactorAdHoc = 4;
    time.Initialize(90);
    RunSeconds(1);
    EXPECT_EQ(time.LevelTimeInt.Value(), 90);
    // Host never asked for a pause, yet this ends the one Initialize began. The factor of 4 is
    // gone too: 90 + 2.5 reads as 92, not 100.
    time.FreePause(&host);
    RunSeconds(2.5f);
    EXPECT_EQ(time.LevelTimeInt.Value(), 92);
}

TEST_F(TimeTest, PhysicsTweensAndMovesFollowPauseAndSpeed) {
    Services::Get<Physics2DSimulationManager>();
    SceneObject &body = CreateObject("Body"), &tweened = CreateObject("Tweened");
    body.Add<Rigidbody>().SetVelocity({1, 0});
    Tweens::Move(tweened, {4, 0, 0}, 4).SetEase(Ease::Linear).SetClock(TweenClock::Game);
    bool hasArrived = false;
    host.StartRoutine(TransitionFunctions::Move(host.Host(), tweened, 0, 1.5f, {}, [&] { hasArrived = true; }));

    time.RequestPause(&host);
    RunSeconds(3);
    time.TimeFactorAdHoc = 2;
    time.FreePause(&host);
    // One second at factor 2 gives two game seconds; the three paused ones add nothing. The move
    // ends after 1.5, where its target was then, while the target goes on to 2.
    RunSeconds(1);
    EXPECT_NEAR(body.Position().x, 2, 0.1f);
    EXPECT_NEAR(tweened.Position().x, 2, 0.05f);
    EXPECT_NEAR(host.Host().Position().x, 1.5f, 0.1f);
    EXPECT_TRUE(hasArrived);
}

class SchedulerTest : public TimeTest {
protected:
    SchedulerTest() {
        scheduler.Initialize(&host, [this](const std::string& event) {
            fired.emplace_back(event, time.LevelTime());
            if (event == "pause")
                scheduler.Pause();
            if (event == "boss")
                scheduler.Reset();
        });
    }

    static auto At(const char* event, float levelTime) { return Pair(event, FloatNear(levelTime, 0.04f)); }

    SchedulerService<std::string>& scheduler = Services::Get<SchedulerService<std::string>>();
    std::vector<std::pair<std::string, float>> fired;
};

TEST_F(SchedulerTest, FiresInTimeOrderAtLevelTimeThroughBothPauses) {
    scheduler.ScheduleEvents({{4, "last"}, {1, "a"}, {2, "pause"}, {1, "b"}});
    float nextTime = 0;
    const std::string* next = nullptr;
    ASSERT_TRUE(scheduler.TryGetNextEventInfo(nextTime, next));
    EXPECT_EQ(nextTime, 1);
    EXPECT_EQ(*next, "a");

    time.RequestPause(&host);
    RunSeconds(5);
    time.FreePause(&host);
    // The scheduler's own pause also holds level time at 2; otherwise "last" would fire near 10
    // instead of 4.
    RunSeconds(10);
    scheduler.Unpause();
    RunSeconds(3);
    EXPECT_THAT(fired, ElementsAre(At("a", 1), At("b", 1), At("pause", 2), At("last", 4)));
    EXPECT_FALSE(scheduler.TryGetNextEventInfo(nextTime, next));
}

TEST_F(SchedulerTest, AnEventMayResetTheTimetable) {
    // Reset during "boss" lifts the pause, so level time reaches 3, and drops the event at 2,
    // while "escort", due at the same moment, still fires.
    scheduler.ScheduleEvents({{1, "pause"}, {1, "boss"}, {1, "escort"}, {2, "never"}});
    RunSeconds(3);
    EXPECT_THAT(fired, ElementsAre(At("pause", 1), At("boss", 1), At("escort", 1)));
    EXPECT_NEAR(time.LevelTime(), 3, 0.04f);
    EXPECT_THROW(scheduler.StartScheduling(), std::logic_error);
}

} // namespace
} // namespace Game
