/*
 * Feeds pointer and key events in by hand between frames and checks the touches and the key
 * direction that come out. The tests queue their events first and then let PhasesOver run the
 * frames, since a phase shows only once a frame has run.
 */
#include "platform/input/Input.h"

#include "support/EngineTest.h"

namespace Platform {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    // A frame without touches adds nothing, so the result gives the order of the phases but not
    // their frames.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            for (const Touch& touch : input.Touches())
                phases.push_back(touch.phase);
        }
        return phases;
    }

    Input& input = Engine::Get<Input>();
};

TEST_F(InputTest, TapsQuickerThanAFrameAreNotLost) {
    input.MovePointer({5, 5});
    for (int i = 0; i < 2; ++i) {
        input.PressPointer({10, 10});
        input.ReleasePointer({10, 10});
    }
    // Both taps came before the first frame, yet each phase gets a frame of its own.
    EXPECT_THAT(PhasesOver(4), ElementsAre(Began, Ended, Began, Ended));
    EXPECT_EQ(input.Touches()[0].tapCount, 2);
    EXPECT_THAT(PhasesOver(1), ElementsAre());
}

TEST_F(InputTest, TheMovesOfOneFrameAddUp) {
    input.PressPointer({10, 10});
    input.MovePointer({20, 10});
    input.MovePointer({40, 15});
    EXPECT_THAT(PhasesOver(2), ElementsAre(Began, Moved));
    // Both moves count: {40, 15} less {10, 10}.
    EXPECT_EQ(input.Touches()[0].deltaPosition, Vec2(30, 5));
    EXPECT_THAT(PhasesOver(1), ElementsAre(Stationary));
}

TEST_F(InputTest, LosingTheFocusLiftsFingersAndKeys) {
    input.PressPointer({10, 10});
    input.PressKey(Key::W);
    input.PressKey(Key::Right);
    RunFrames();
    EXPECT_LT(Distance(input.KeyDirection(), DirectionOf(45)), 1e-5f);
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_THAT(PhasesOver(3), ElementsAre(Canceled));
    EXPECT_EQ(input.KeyDirection(), Vec2());
}

} // namespace
} // namespace Platform
