/*
 * Runs small state machines frame by frame and compares the order in which their behaviours are
 * called. Recorders write to one shared list, and Brain() builds the controller that most tests
 * drive through triggers, flags and time. The list shows that a state's entry takes a frame of its
 * own, and that its updates start on the next one.
 */
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Logs "+name" on entry, "name" on each update and "-name" on exit. It keeps only a pointer to the
// list, which must outlive it.
struct Recorder : StateBehaviour {
    Recorder(Calls* calls, std::string name) : calls(calls), name(std::move(name)) {}

    void OnStateEnter(Animator&) override { calls->push_back("+" + name); }
    void OnStateUpdate(Animator&) override { calls->push_back(name); }
    void OnStateExit(Animator&) override { calls->push_back("-" + name); }

    Calls* calls;
    std::string name;
};

class AnimatorTest : public EngineTest {
protected:
    // Idle comes first and is where the animator starts. Dead has no recorder, so entering it adds
    // nothing to the list.
    AnimatorController Brain() {
        AnimatorController brain;
        brain.AddState("Idle").With<Recorder>(&calls, "idle");
        brain.AddState("Attack").Lasts(0.5f).With<Recorder>(&calls, "attack");
        brain.AddState("Dead");
        brain.AddTransition("Idle", "Attack").OnTrigger("attack").IfNot("tired");
        brain.AddTransition("Attack", "Idle").AfterExitTime();
        brain.AddAnyStateTransition("Dead").If("isDead");
        return brain;
    }

    // Declared ahead of animator, because members are set up in this order and Brain() hands out
    // the address of this list.
    Calls calls;
    SceneObject& object = CreateObject("Boss");
    Animator& animator = object.Add<Animator>(Brain());
};

TEST_F(AnimatorTest, TriggerWaitsForItsTransitionAndIsUsedOnce) {
    animator.SetBool("tired", true);
    animator.SetTrigger("attack");
    RunFrames(2);
    // The trigger set earlier is still waiting and fires now. The four frames are: enter idle,
    // update it, change to attack, update that.
    animator.SetBool("tired", false);
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("+idle", "idle", "-idle", "+attack", "attack"));

    RunSeconds(0.4f);
    EXPECT_EQ(animator.StateName(), "Attack");
    // About 0.6 s in all, past the 0.5 s that Attack lasts. It stays in Idle because the trigger
    // was used up; otherwise it would attack again.
    RunSeconds(0.2f);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionComesFirstAndDoesNotRepeat) {
    int entries = 0;
    RunFrames();
    // Subscribed after the first frame, so that the entry into Idle is not counted. The one entry
    // left is Dead's: Attack never gets its turn, and Dead is not entered again while isDead stays
    // true.
    animator.OnStateEntered.Subscribe(object, [&](const std::string&) { ++entries; });
    animator.SetTrigger("attack");
    animator.SetBool("isDead", true);
    RunFrames(5);
    EXPECT_TRUE(animator.IsInState("Dead"));
    EXPECT_EQ(entries, 1);
}

TEST_F(AnimatorTest, HoldsWhenStoppedOrDisabledAndStartsOverWhenDeactivated) {
    // Called before the first frame, so Idle is never entered.
    animator.Play("Attack");
    RunFrames();
    animator.SetSpeed(0);
    // Twice as long as Attack lasts, yet there is no update and no exit, and the same holds while
    // it is disabled. The one "attack" in the list is from the last frame.
    RunSeconds(1);
    animator.SetSpeed(1);
    animator.SetEnabled(false);
    RunSeconds(1);
    animator.SetEnabled(true);
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("+attack", "attack"));

    calls.clear();
    // Deactivating drops this flag, or the second frame would leave Idle for Dead. No "-attack" is
    // logged either: the state is abandoned without its exit call.
    animator.SetBool("isDead", true);
    object.SetActive(false);
    object.SetActive(true);
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("+idle", "idle"));
}

TEST_F(AnimatorTest, BehaviourMayReplaceItsOwnController) {
    struct Replacer : StateBehaviour {
        explicit Replacer(AnimatorController next) : next(std::move(next)) {}
        void OnStateEnter(Animator& animator) override { animator.SetController(next); }
        AnimatorController next;
    };
    AnimatorController first;
    // Behaviours are entered in the order they were added. Once Replacer has changed the
    // controller, the recorder after it must not be called, so "+replaced" is absent. Its next
    // controller lives inside the one being replaced.
    first.AddState("Only").With<Replacer>(Brain()).With<Recorder>(&calls, "replaced");
    animator.SetController(first);
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("+idle"));
}

TEST_F(AnimatorTest, StatesPlayAndLastAsLongAsTheirClips) {
    static const SpriteData sheet{.name = "Chest",
                                  .border = {},
                                  .frames = std::vector<SpriteFrame>(4),
                                  .clips = {{"closed", 0, 1, 1, true}, {"open", 1, 3, 6, false}},
                                  .bitmap = {}};
    // The renderer sits on a child, and the animator on the parent still plays the clip there.
    SpriteRenderer& sprite = object.CreateChild("Look").Add<SpriteRenderer>(Sprite(sheet));
    AnimatorController look;
    look.AddState("Opening").PlaysClip("open").SpeedFrom("haste");
    look.AddState("Open");
    look.AddTransition("Opening", "Open").AfterExitTime();
    animator.SetController(look);
    // The clip has 3 frames at 6 a second, which is 0.5 s, and at double speed 0.25 s. So it is
    // still opening at 0.2 s and open by 0.3 s.
    animator.SetFloat("haste", 2);
    RunSeconds(0.2f);
    EXPECT_TRUE(sprite.IsPlaying("open"));
    EXPECT_EQ(sprite.Speed(), 2);
    EXPECT_TRUE(animator.IsInState("Opening"));
    RunSeconds(0.1f);
    EXPECT_TRUE(animator.IsInState("Open"));
}

} // namespace
} // namespace Platform
