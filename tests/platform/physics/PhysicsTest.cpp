/*
 * Builds small scenes of balls and boxes, advances the physics by hand and compares positions,
 * callbacks and query results with values worked out from the geometry. Place and Ball create the
 * objects on the layers whose rules the fixture's constructor sets, and Step advances by whole
 * fixed steps. A Listener on an object records what it is told, and Take hands that over and
 * empties the record, so each check covers just the steps since the last one. Objects have to be
 * in place before the step that is to notice them.
 */
#include "platform/physics/Physics.h"
#include "platform/scene/FrameEvents.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

enum { Hero, Crowd, Wall, Shot };

struct Listener : Component {
    void OnTriggerEnter(Collider& other) override { Hear("enter", other); }
    void OnTriggerStay(Collider& other) override { Hear("stay", other); }
    void OnTriggerExit(Collider& other) override { Hear("exit", other); }
    void OnCollisionEnter(Collider& other) override { Hear("bump", other); }
    void OnCollisionExit(Collider& other) override { Hear("part", other); }

    void Hear(const std::string& what, Collider& other) {
        heard.push_back(what + " " + other.Host().name);
        // Runs after the entry is recorded, so a reaction that destroys the other object cannot
        // spoil its name.
        if (react)
            react(other);
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void(Collider&)> react;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        // Hero and Shot have no reported pair, so a shot that touches a hero hears nothing. The
        // tests rely on such silent pairs as a cross-check.
        Physics::SetLayerMatrix(
            LayerMatrix().Block(Crowd, {Hero, Crowd, Wall}).Report(Hero, Crowd).Report(Shot, {Crowd, Shot}));
    }

    static SceneObject& Place(std::string name, int layer, Vec2 position) {
        SceneObject& object = CreateObject(std::move(name));
        object.layer = layer;
        object.SetPosition2D(position);
        return object;
    }
    static SceneObject& Ball(std::string name, int layer, Vec2 position) {
        SceneObject& object = Place(std::move(name), layer, position);
        // Every ball has radius 0.5, so two of them touch when their centres are less than 1
        // apart.
        object.Add<CircleCollider>(0.5f, layer == Shot ? ColliderKind::Trigger : ColliderKind::Solid);
        object.Add<Rigidbody>();
        return object;
    }
    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            Physics::Step(Clock::FixedDeltaTime);
    }
};

TEST_F(PhysicsTest, WallsStopBodiesUnlessExcludedOrSwitchedOff) {
    Place("wall", Wall, {5, 0}).Add<BoxCollider>(Vec2(2, 40));
    SceneObject *walker = &Ball("walker", Crowd, {0, 0}), *flier = &Ball("flier", Crowd, {0, 5});
    SceneObject* corpse = &Ball("corpse", Crowd, {0, 10});
    for (SceneObject* each : {walker, flier, corpse})
        each->Get<Rigidbody>()->SetVelocity({10, 0});
    // One step with everything still solid, so the changes below apply to bodies already being
    // simulated.
    Step();
    flier->Get<Collider>()->SetExcludedLayers(Wall);
    corpse->Get<Collider>()->SetEnabled(false);
    Step(49);
    // The wall is 2 wide around x = 5, so its near face is at 4 and the ball's centre stops at
    // 3.5. The other two cover the full 10 units in 50 steps.
    EXPECT_NEAR(walker->Position().x, 3.5f, 0.05f);
    EXPECT_NEAR(flier->Position().x, 10, 0.01f);
    EXPECT_NEAR(corpse->Position().x, 10, 0.01f);
}

TEST_F(PhysicsTest, MassDecidesWhoGivesWayAndForcesLastOneStep) {
    Rigidbody& heavy = *Ball("heavy", Crowd, {0, 0}).Get<Rigidbody>();
    Rigidbody& light = *Ball("light", Crowd, {0.5f, 0}).Get<Rigidbody>();
    heavy.SetMass(1000);
    Step(50);
    EXPECT_NEAR(heavy.Position().x, 0, 0.01f);
    // The balls start 0.5 apart and are pushed to 1, the sum of their radii; the light one does
    // nearly all the moving.
    EXPECT_NEAR(light.Position().x, 1, 0.03f);

    heavy.AddImpulse({0, 2000});
    heavy.AddForce({0, 10000});
    Physics::Step(0.1f);
    Step();
    // The impulse gives 2000 / 1000 = 2, and the force gives 10000 / 1000 over 0.1 seconds = 1.
    // The second step must add nothing.
    EXPECT_NEAR(heavy.Velocity().y, 3, 0.01f);
}

TEST_F(PhysicsTest, TriggersEnterStayAndExitAndAStepOfZeroIsSilent) {
    SceneObject& shot = Ball("shot", Shot, {0, 0});
    Listener &shotHears = shot.Add<Listener>(), &enemyHears = Ball("enemy", Crowd, {0.9f, 0}).Add<Listener>();
    Ball("hero", Hero, {-0.9f, 0});
    Step(2);
    // The first step brings both enter and stay, the second another stay. The hero overlaps the
    // shot as well but is not reported.
    EXPECT_THAT(shotHears.Take(), ElementsAre("enter enemy", "stay enemy", "stay enemy"));
    EXPECT_THAT(enemyHears.Take(), ElementsAre("enter shot", "stay shot", "stay shot"));

    shot.Get<Rigidbody>()->SetVelocity({0, 50});
    Physics::Step(0);
    EXPECT_THAT(shotHears.Take(), IsEmpty());
    EXPECT_EQ(shot.Position().y, 0);
    // At speed 50 the first step moves the shot 1 up, about 1.35 from the enemy, so it exits; the
    // second step stays silent.
    Step(2);
    EXPECT_THAT(shotHears.Take(), ElementsAre("exit enemy"));
}

TEST_F(PhysicsTest, TwoTriggersMeetOnceAndFollowParentAndScale) {
    SceneObject& carrier = CreateObject("carrier");
    SceneObject& aura = carrier.CreateChild("aura");
    aura.layer = Shot;
    aura.Add<CircleCollider>(1.0f, ColliderKind::Trigger);
    Listener& hears = Ball("spark", Shot, {10, 0}).Add<Listener>();
    carrier.SetPosition({7, 0, 0});
    // The aura reaches to 7 + 1 = 8 and the spark begins at 9.5, so they are apart.
    Step();
    EXPECT_THAT(hears.Take(), IsEmpty());
    // A mirrored scale still enlarges: the radius becomes 3 and the aura reaches 10.
    carrier.SetLocalScale({-3, 3});
    Step();
    EXPECT_THAT(hears.Take(), ElementsAre("enter aura", "stay aura"));
    // Shot and Wall are not a reported pair, so the change of layer ends the contact though
    // nothing moved.
    aura.layer = Wall;
    Step();
    EXPECT_THAT(hears.Take(), ElementsAre("exit aura"));
}

TEST_F(PhysicsTest, OnlyReportedCollisionsAreHeard) {
    Listener& hears = Ball("enemy", Crowd, {0, 0}).Add<Listener>();
    Ball("neighbour", Crowd, {-0.9f, 0});
    SceneObject& hero = Ball("hero", Hero, {0.9f, 0});
    Step(3);
    // The neighbour touches too, but contacts within the crowd are not reported, and a lasting
    // collision is not repeated at each step.
    EXPECT_THAT(hears.Take(), ElementsAre("bump hero"));
    hero.SetPosition({20, 0, 0});
    Step();
    EXPECT_THAT(hears.Take(), ElementsAre("part hero"));
    EXPECT_EQ(hero.Position().x, 20);
}

TEST_F(PhysicsTest, CallbacksMaySwitchOffReuseAndDestroyEitherSide) {
    SceneObject& shot = Ball("shot", Shot, {0, 0});
    Listener& hears = shot.Add<Listener>();
    Ball("first", Crowd, {0.8f, 0});
    Ball("second", Crowd, {-0.8f, 0});
    hears.react = [&](Collider& other) {
        Destroy(other.Host());
        shot.SetActive(false);
        shot.SetActive(true); // taken from its pool again in the same step
    };
    Step();
    // Both enemies overlap the shot, but switching it off drops the contact still due in this
    // step, even though it is on again at once.
    EXPECT_THAT(hears.Take(), ElementsAre("enter first"));
    RunFrames();
    hears.react = {};
    Step();
    EXPECT_THAT(hears.Take(), ElementsAre("enter second", "stay second"));
}

TEST_F(PhysicsTest, ALongStepNeitherCapsSpeedNorSkipsTargets) {
    Rigidbody& runner = *Ball("runner", Hero, {0, 20}).Get<Rigidbody>();
    SceneObject& shot = Ball("shot", Shot, {0, 0});
    Listener& hears = shot.Add<Listener>();
    Ball("enemy", Crowd, {4, 0});
    runner.SetVelocity({30, 0});
    shot.Get<Rigidbody>()->SetVelocity({30, 0});
    Physics::Step(0.32f);
    // 30 * 0.32 = 9.6. The shot covers as much and must still notice the enemy at 4 on the way,
    // although it ends well beyond it.
    EXPECT_NEAR(runner.Position().x, 9.6f, 0.01f);
    EXPECT_THAT(hears.heard, testing::Contains("enter enemy"));
}

TEST_F(PhysicsTest, BodiesAreShownMovingEvenlyBetweenSteps) {
    SceneObject& hero = Ball("hero", Hero, {0, 0});
    hero.Get<Rigidbody>()->SetVelocity({6, 0});
    Services::Get<FrameEvents>().OnFixedUpdate.Subscribe(hero, [] { Step(); });
    RunFrames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = hero.Position().x;
        RunFrames();
        // Speed 6 at 0.1 a frame means 60 frames a second, while the fixed steps are 0.02 seconds
        // long. Without blending between steps, some frames would show a jump and others no
        // movement.
        EXPECT_NEAR(hero.Position().x - before, 0.1f, 1e-4f);
    }
    hero.SetPosition({-50, 0, 0});
    RunFrames();
    // A position set by hand is not blended with the old one; the tolerance leaves room for one
    // step of 6 * 0.02 = 0.12.
    EXPECT_NEAR(hero.Position().x, -50, 0.13f);
}

TEST_F(PhysicsTest, OverlapsAgreeWithDistancesInACrowd) {
    for (int i = 0; i < 400; ++i)
        Ball("enemy", Crowd, Vec2(i % 20, i / 20) * 2.0f);
    Ball("shot", Shot, {10, 10});
    Step();
    std::vector<Collider*> found;
    // An enemy counts when its centre is within the radius plus 0.5. With a spacing of 2, a radius
    // of 2.4 reaches 2.9 and takes in the diagonal neighbours at 2.83, which makes 9, while 2.0
    // reaches 2.5 and leaves them out.
    for (const auto& [radius, count] : {std::pair(0.1f, 1u), {2.0f, 5u}, {2.4f, 9u}, {4.1f, 21u}, {100.0f, 400u}}) {
        Physics::OverlapCircleAll({10, 10}, radius, Crowd, found);
        EXPECT_EQ(found.size(), count) << radius;
    }
    std::array<Collider*, 3> few{};
    EXPECT_EQ(Physics::OverlapCircle({10, 10}, 0.1f, LayerMask::All(), few), 2);
    // Many more overlap, but the result stops at the size of the array.
    EXPECT_EQ(Physics::OverlapCircle({10, 10}, 9, Crowd, few), 3);
    // The nearest centres are 1.414 away, so their edges at 0.914 lie just out of reach.
    EXPECT_EQ(Physics::OverlapCircle({11, 11}, 0.9f), nullptr);
}

TEST_F(PhysicsTest, CastsAndOverlapsRespectTurnedBoxesAndRoundCorners) {
    SceneObject& diamond = Place("diamond", Wall, {10, 0});
    diamond.Add<BoxCollider>(Vec2(2, 2));
    diamond.SetRotation(45);
    Place("rock", Wall, {5, 1.5f}).Add<CircleCollider>(1.0f);
    // The box is turned by 45 degrees, so its corner, half a diagonal from the centre, points at
    // the origin.
    const float tip = 10 - std::sqrt(2.0f);

    // The direction has length 3, yet the distance comes back in world units. The ray passes under
    // the rock, whose lowest point is at y = 0.5.
    EXPECT_NEAR(Physics::Raycast({0, 0}, {3, 0}, 20, Wall)->distance, tip, 1e-3f);
    EXPECT_FALSE(Physics::Linecast({0, 0}, {tip - 0.01f, 0}, Wall));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {-1, 0}, 20, Wall));
    EXPECT_FALSE(Physics::Raycast({0, 0}, {1, 0}, 20, Crowd));
    EXPECT_EQ(Physics::Linecast({10, 0}, {10, 0}, Wall)->distance, 0);

    std::array<CastHit, 5> hits;
    ASSERT_EQ(Physics::CircleCast({0, 0}, 1, {1, 0}, 20, Wall, hits), 2);
    // The circles touch when their centres are 2 apart; with 1.5 of that vertical, the rest is the
    // root of 4 - 2.25 = 1.75. The nearer hit comes first.
    EXPECT_NEAR(hits[0].distance, 5 - std::sqrt(1.75f), 1e-3f);
    EXPECT_NEAR(hits[1].distance, tip - 1, 1e-3f);
    EXPECT_LT(Distance(hits[1].point, Vec2(tip, 0)), 1e-3f);

    EXPECT_TRUE(Physics::OverlapBox({11.5f, 0}, {0.4f, 0.4f}, 0, Wall));
    // This box lies within the upright bounds of the diamond but outside its slanted edge: its
    // nearest corner is 0.9 off on both axes, and 1.8 exceeds 1.414.
    EXPECT_FALSE(Physics::OverlapBox({11.1f, 1.1f}, {0.4f, 0.4f}, 0, Wall));
}

} // namespace
} // namespace Platform
