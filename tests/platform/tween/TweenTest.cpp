/*
 * Steps an engine by frames of a fixed length and checks tweened values, callbacks and their order
 * at exact moments. The fixture's object owns the tweens, its value receives what they compute,
 * and calls records the callbacks as they run. The expected numbers follow from the time passed
 * since a tween began, less its delay. The ease, curve and gradient tests at the end evaluate
 * plain functions and need no engine.
 */
#include "platform/tween/Curve.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // In sixteenths of a second, which add up exactly.
    void Advance(float seconds) {
        // 0.0625 is a power of two, so the subtraction leaves no remainder and the loop runs
        // exactly 16 times per second asked for.
        for (; seconds > 0; seconds -= 0.0625f)
            engine.RunFrame(0.0625f);
    }

    Tween TweenValue(float from, float to, float seconds) {
        // Linear, because the default ease would bend the values that the tests work out from the
        // time alone.
        return Tweens::To(object, from, to, seconds, [this](float now) { value = now; }).SetEase(Ease::Linear);
    }

    SceneObject& object = CreateObject("Tweened");
    // Outside the ranges that the tests tween through, so a value that was never written stands
    // out.
    float value = -1;
    std::vector<std::string> calls;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTarget) {
    const Tween tween = Tweens::Move(object, {10.1f, 0, 0}, 1)
                            .SetDelay(0.5f)
                            .OnStart([this] { calls.push_back("start"); })
                            .OnComplete([this] { calls.push_back("complete"); });
    Advance(0.25f);
    // Moved during the delay: the tween must set out from 2.1, not from where the object was when
    // it was made.
    object.SetPosition({2.1f, 0, 0});
    EXPECT_TRUE(calls.empty());

    Advance(0.75f);
    // Half a second after the delay the default ease stands at 0.75, so 2.1 + 8 * 0.75 = 8.1.
    EXPECT_FLOAT_EQ(object.Position().x, 8.1f); // three quarters of the way at half time
    Advance(1);
    // Compared exactly, unlike the step before: the end must be the target itself, not a sum that
    // comes near it.
    EXPECT_EQ(object.Position().x, 10.1f);
    EXPECT_THAT(calls, ElementsAre("start", "complete"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
    const struct {
        LoopType type;
        float inSecondLoop, atEnd;
    } cases[] = {{LoopType::Restart, 12, 18}, {LoopType::Yoyo, 16, 10}, {LoopType::Incremental, 20, 26}};
    for (const auto& c : cases) {
        TweenValue(10, 18, 1).SetLoops(2, c.type);
        Advance(1.25f);
        EXPECT_FLOAT_EQ(value, c.inSecondLoop);
        Advance(2);
        EXPECT_FLOAT_EQ(value, c.atEnd);
    }
    Tweens::Rotate(object, -360, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Incremental);
    Advance(3.5f);
    // 3.5 loops of -360 degrees; the angle is not wrapped into one turn.
    EXPECT_FLOAT_EQ(object.LocalRotation(), -1260);
}

TEST_F(TweenTest, OnlyTheGameClockFollowsItsScale) {
    Tweens::SetGameClockScale(0);
    TweenValue(0, 1, 1).SetClock(TweenClock::Game);
    // Even a delay of 0 has to wait while the game clock stands still.
    Tweens::DelayedCall(
        object, 0, [this] { calls.push_back("game"); }, TweenClock::Game);
    Tweens::DelayedCall(object, 1, [this] { calls.push_back("engine"); });
    Advance(2);
    EXPECT_THAT(calls, ElementsAre("engine"));

    Tweens::SetGameClockScale(2);
    Advance(0.25f);
    // A quarter of a second at twice the speed is half a second of game time.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_THAT(calls, ElementsAre("engine", "game"));
}

TEST_F(TweenTest, RelativeMovesAddUp) {
    Tweens::MoveBy(object, {0, 3, 0}, 0.5f).SetDelay(0.25f);
    // Overlaps the first move and ends after it. If either wrote absolute positions, it would wipe
    // out the other's share; together they must reach (1, 4, 0).
    Tweens::MoveBy(object, {1, 1, 0}, 1).SetEase(Ease::OutBack);
    Advance(1);
    EXPECT_LT(Distance(object.Position(), Vec3(1, 4, 0)), 1e-5f);
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsOwnersLifeAndAStaleHandleTouchesNothing) {
    const auto never = [] { ADD_FAILURE(); };
    SceneObject& doomed = CreateObject("Doomed");
    const Tween stale = Tweens::Scale(doomed, 2, 0.5f).OnComplete(never);
    Tweens::DelayedCall(object, 0.5f, never);
    Destroy(doomed);
    // Ends the tweens begun so far, but the object may still own new ones, as the three calls
    // below show.
    object.EndLife();
    Tweens::DelayedCall(object, 0.5f, never).LinkTo(doomed);
    Advance(0.25f);

    for (int i = 0; i < 3; ++i) // take over the recycled states
        Tweens::DelayedCall(object, 0.5f, [this] { calls.push_back("new"); });
    // The handle's tween is long gone, and its state may now serve one of the new calls, which
    // must still run.
    stale.Kill();
    Advance(1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, CallbacksMayThrowKillAndStartTweens) {
    Tweens::DelayedCall(object, 0, [] { throw std::runtime_error("broken"); });
    Tweens::DelayedCall(object, 0, [this] {
        // Also kills the call below, which is due in the same frame but has not had its turn.
        Tweens::KillAll();
        for (int i = 0; i < 100; ++i)
            TweenValue(0, 5, 0.25f);
    });
    Tweens::DelayedCall(object, 0, [] { ADD_FAILURE(); });
    Advance(1);
    EXPECT_EQ(value, 5);
    // The call that threw is finished: it is reported once and not tried again on the next frame.
    EXPECT_EQ(console.Count("broken"), 1);
}

TEST_F(TweenTest, SequencePlaysInTimeOrderAndTakesItsTweensWithIt) {
    const auto note = [this](const char* text) { return [this, text] { calls.push_back(text); }; };
    const auto build = [&] {
        // On the time line: the value from 0 to 1, the scale from 0 to 0.5 beside it, a pause
        // until 2, then "appended". "inserted" is added last but sits at 0.5.
        return Sequence(object)
            .Append(TweenValue(0, 1, 1))
            .Join(Tweens::Scale(object, 3, 0.5f))
            .AppendInterval(1)
            .AppendCallback(note("appended"))
            .InsertCallback(0.5f, note("inserted"))
            .OnComplete(note("complete"));
    };
    Sequence sequence = build();
    Advance(0.5f);
    EXPECT_EQ(object.LocalScale(), Vec2(3));
    sequence.Kill();
    Advance(3);
    // Killed at 0.5, the sequence stops its tweens where they are, without completing them.
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_THAT(calls, ElementsAre("inserted"));

    calls.clear();
    // No frame runs here: completing has to pass through the callbacks at once, still in the order
    // of their times.
    build().Complete();
    EXPECT_EQ(value, 1);
    EXPECT_THAT(calls, ElementsAre("inserted", "appended", "complete"));
}

TEST(EaseTest, EachFamilyHasItsShape) {
    const std::pair<Ease, float> atOneQuarter[] = {
        {Ease::InSine, 0.0761f},   {Ease::InOutSine, 0.1464f}, {Ease::OutQuad, 0.4375f}, {Ease::InOutCubic, 0.0625f},
        {Ease::OutQuart, 0.6836f}, {Ease::InExpo, 0.0055f},    {Ease::InBack, -0.0641f}, {Ease::OutBack, 0.8174f}};
    // The table is rounded to four digits, hence the tolerance. OutQuad, for example, is 1 - 0.75
    // * 0.75 = 0.4375.
    for (const auto& [ease, expected] : atOneQuarter)
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4) << EnumName(ease);
}

TEST(CurveTest, FollowsTangentsBetweenKeysAndHoldsOutsideThem) {
    // A key is its time, its value and the slopes before and after it. Halfway to the second key,
    // the slope of 2 adds 0.125 * 2 to the 0.5 between the values, which makes 0.75.
    const Curve curve{{{0, 0, 0, 2}, {1, 1, 0, 0}, {3, 5, 0, 0}}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 3);
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(9), 5);
    // A quarter of the way from 10 at time 2 down to 2 at time 6.
    EXPECT_FLOAT_EQ(Curve::Linear(2, 10, 6, 2).Evaluate(3), 8);

    const Gradient gradient{{{0.5f, Colors::Red}, {1, Colors::Blue}}};
    EXPECT_EQ(gradient.Evaluate(0), Colors::Red);
    EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 1}));
}

} // namespace
} // namespace Platform
