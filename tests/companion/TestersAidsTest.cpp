// The small aids beside the companion's states: her log on screen, a wandering object and a repeated animation.

#include "combat/pickups/PickupTest.h"
#include "companion/FSMLogger.h"
#include "companion/PlayAnimationMultipleTimes.h"
#include "companion/RandomMoves.h"
#include "core/OrrowinLogger.h"
#include "platform/animation/Animator.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using StateLog = PickupTest;

TEST_F(StateLog, ShowsItsLatestLinesInItsViewWhileSwitchedOn) {
    StartOnBareGround();
    // Forty lines are more than the view may show, so older ones must drop out. They are logged
    // while the view is off and still appear once it is switched on.
    for (int i = 0; i < 40; ++i)
        FSMLogger::LogOnStateEnter(fmt::format("Test{}", i));
    const auto shownLines = [] {
        std::vector<const Overlay::Item*> shown;
        for (const Overlay::Item& item : Overlay::Items())
            if (item.label.find("OnStateEnter: ") != std::string::npos)
                shown.push_back(&item);
        return shown;
    };
    Wait(0.05f);
    EXPECT_TRUE(shownLines().empty());

    FSMLogger::Instance()->showDebug = true;
    Wait(0.05f);
    const OrrowinLogger::Lines& lines = OrrowinLogger::LogFSMMessages;
    const std::vector<const Overlay::Item*> shown = shownLines();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back()->label, lines.back());
    EXPECT_LT(shown.size(), 20u);
    // The lines must lie in a band that runs from height - 350 to height - 50, measured from the
    // top, with 1 pixel to spare. On a screen 1080 high that is 730 to 1030.
    const float lineHeight = static_cast<float>(FSMLogger::FontSize(ToInt(Screen::Height())));
    for (const Overlay::Item* line : shown) {
        const float fromTop = Screen::Height() - line->area.max.y;
        EXPECT_GE(fromTop, Screen::Height() - 350 - 1) << line->label;
        EXPECT_LE(fromTop + lineHeight, Screen::Height() - 50 + 1) << line->label;
    }

    // showDebug is still true here, so clearing active must be enough to hide the view.
    FSMLogger::Instance()->active = false;
    Wait(0.05f);
    EXPECT_TRUE(shownLines().empty());
}

using TestersAids = EngineTest;

TEST_F(TestersAids, AWanderingObjectKeepsItsCourseForItsIntervalThenTurns) {
    SceneObject& object = CreateObject("Wanderer");
    auto& moves = object.Add<RandomMoves>();
    moves.moveSpeed = 2;
    moves.directionChangeInterval = 1;
    RunFrames();
    const Vec3 start = object.Position();
    RunSeconds(0.5f);
    const Vec3 halfway = object.Position();
    EXPECT_NEAR(Distance(start, halfway), 1, 0.05);
    // 0.9 s at speed 2 make 1.8 units in a straight line; a turn before the 1 s interval is over
    // would shorten the distance.
    RunSeconds(0.4f);
    EXPECT_NEAR(Distance(start, object.Position()), 1.8, 0.05);

    const Vec3 heading = Normalized(object.Position() - start);
    // Runs past the turn to about 1.4 s. The next stretch ends at about 1.7 s, so it lies wholly
    // on the second course.
    RunSeconds(0.5f);
    const Vec3 later = object.Position();
    RunSeconds(0.3f);
    // The dot product of two unit vectors is 1 for equal headings, so a smaller value means she
    // object has turned.
    EXPECT_LT(glm::dot(heading, Normalized(object.Position() - later)), 0.99999f);
}

TEST_F(TestersAids, AnAnimationRepeatsAsOftenAsItIsToldAndThenStops) {
    for (const int playCount : {1, 3}) {
        AnimatorController brain;
        brain.AddState("Still");
        brain.AddState("Wave").Lasts(0.1f).With<PlayAnimationMultipleTimes>(playCount);
        brain.AddTransition("Still", "Wave").If("shouldPlay");
        brain.AddTransition("Wave", "Still").AfterExitTime();
        auto& animator = CreateObject("Waver").Add<Animator>(std::move(brain));
        int waves = 0;
        animator.OnStateEntered.Subscribe(animator.Host(), [&](const std::string& state) { waves += state == "Wave"; });
        animator.SetBool("shouldPlay", true);
        // Three plays of 0.1 s fill little of these 2 s, so a surplus one would be counted.
        // shouldPlay must end up false, since it is what leads from Still into Wave again.
        RunSeconds(2);
        EXPECT_EQ(waves, playCount);
        EXPECT_FALSE(animator.GetBool("shouldPlay"));
    }
}

} // namespace
} // namespace Game
