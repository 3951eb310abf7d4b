/*
 * Checks the order of component callbacks, delayed destruction, scene changes, transforms, fixed
 * steps and services. Probes and the test services write into the shared list calls, and the tests
 * compare that list with the exact sequence expected. Started runs a probe's first frame and then
 * empties the list, so that only later callbacks are compared.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/FrameEvents.h"
#include "platform/scene/SceneLoader.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

// Not a component itself; it lets the tests look components up by an interface they implement.
struct Named {
    virtual std::string Name() const = 0;
};

class Probe : public Component, public Named {
public:
    // The empty defaults matter, as calling an empty std::function would throw.
    std::function<void()> onUpdate = [] {};
    std::function<void()> onDestroy = [] {};

    std::string Name() const override { return Host().name; }

private:
    void Note(const char* call) { calls.push_back(Name() + "." + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void Update() override {
        // Noted before the hook runs, so an update that throws is still in the list.
        Note("Update");
        onUpdate();
    }
    void OnDestroy() override {
        Note("OnDestroy");
        onDestroy();
    }
};

class SceneTest : public EngineTest {
protected:
    // The list is global and would otherwise carry over the calls of the test before.
    SceneTest() { calls.clear(); }

    Probe& Started(const char* name) {
        Probe& probe = CreateObject(name).Add<Probe>();
        RunFrames();
        calls.clear();
        return probe;
    }
};

TEST_F(SceneTest, WhatOneBuilderMakesWakesTogether) {
    Instantiate("a", nullptr, [](SceneObject& a) {
        a.Add<Probe>();
        a.CreateChild("b").Add<Probe>();
        SceneObject& hidden = a.CreateChild("hidden");
        hidden.Add<Probe>();
        hidden.SetActive(false);
    });
    RunFrames();
    // Each stage finishes for the whole tree before the next begins. The child switched off inside
    // the builder gets no callbacks, and the searches below pass over it.
    EXPECT_THAT(calls, ElementsAre("a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                                   "b.Update"));
    EXPECT_EQ(FindAll<Named>().size(), 2u);
    EXPECT_EQ(FindByName("b")->Get<Named>()->Name(), "b");
    EXPECT_EQ(FindByName("hidden"), nullptr);
    EXPECT_FALSE(FindFirst<Probe>()->Overrides(Callback::LateUpdate));
}

TEST_F(SceneTest, DestroyingDuringDispatchWaitsForTheEndOfTheFrame) {
    const Ref<Probe> a = Started("a"), b = Started("b"), c = Started("c");
    a->onUpdate = [&] {
        Destroy(a->Host());
        // A second request must not bring a second OnDestroy.
        Destroy(a->Host());
        Destroy(*b);
        // Takes effect at once: c is disabled before b updates and misses its own update.
        c->Host().SetActive(false);
    };
    b->onDestroy = [&] {
        // While b is being destroyed, a can still be read, and c can still be added to what is to
        // go.
        EXPECT_EQ(a->Name(), "a");
        Destroy(c->Host());
    };
    RunFrames(2);
    EXPECT_THAT(calls, ElementsAre("a.Update", "c.OnDisable", "b.Update", "b.OnDisable", "a.OnDisable", "b.OnDestroy",
                                   "a.OnDestroy", "c.OnDestroy"));
    // A new probe may take the place of a dead one, yet the old references must stay empty.
    CreateObject("heir").Add<Probe>();
    EXPECT_FALSE(a || b || c);
    EXPECT_THROW(a->Name(), std::logic_error);
}

TEST_F(SceneTest, AnExceptionEndsOneCallbackAndNamesItsSource) {
    Probe& a = Started("a");
    Started("b");
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("a.Update", "b.Update"));
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Probe: boom")));
}

TEST_F(SceneTest, OnlySurvivorsOutliveASceneChange) {
    const Ref<Probe> kept = Started("kept"), left = Started("left");
    KeepAcrossScenes(kept->Host());
    SceneLoader& loader = Engine::Get<SceneLoader>();
    loader.Register("Next", [](SceneObject& root) { root.CreateChild("new").Add<Probe>(); });
    const Future<> load = loader.LoadAsync("Next");
    // The change waits for a frame, so the old scene is still there when LoadAsync returns.
    EXPECT_FALSE(load.IsDone());
    RunFrames();
    EXPECT_TRUE(load.IsDone() && kept && !left && FindByName("new"));
    EXPECT_EQ(loader.ActiveScene(), "Next");
}

TEST_F(SceneTest, TransformsFollowTheParentAndSurviveReparenting) {
    SceneObject& parent = CreateObject("parent");
    SceneObject& child = parent.CreateChild("child");
    child.SetLocalPosition({1, 0, 0});
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(90);
    parent.SetLocalScale(2);
    // The child's 1 is doubled to (2, 0), turned to (0, 2) and moved by 10. Changing the parent
    // afterwards keeps this world position and recomputes the local one.
    EXPECT_LT(Distance(child.Position2D(), Vec2(10, 2)), 1e-5f);
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(10, 2, 0)), 1e-5f);
    child.SetParent(&parent);
    EXPECT_LT(Distance(child.LocalPosition(), Vec3(1, 0, 0)), 1e-5f);
    // A parent under its own child would make a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ALongFrameIsClampedToFiveFixedSteps) {
    const Object owner;
    int steps = 0;
    Services::Get<FrameEvents>().OnFixedUpdate.Subscribe(owner, [&] { ++steps; });
    engine.RunFrame(30);
    EXPECT_EQ(steps, 5);
}

struct Inner : Service {
    void Preprocess() override { calls.push_back("inner"); }
    void Postprocess() override { calls.push_back("detached"); }
};

struct Outer : Service {
    void Preprocess() override {
        Services::Get<Inner>();
        // A service can be found only after its Preprocess has returned; the one requested inside
        // it is complete by then.
        calls.push_back(Services::Find<Outer>() ? "stored too early" : "outer");
    }
};

TEST_F(SceneTest, ServicesAttachOnFirstRequestAndAfreshAfterShutdown) {
    const Outer* first = &Services::Get<Outer>();
    EXPECT_EQ(first, &Services::Get<Outer>());
    Services::Shutdown();
    EXPECT_NE(first, &Services::Get<Outer>());
    // The second request adds no calls. Shutdown detaches Inner, and the next request attaches
    // both again.
    EXPECT_THAT(calls, ElementsAre("inner", "outer", "detached", "inner", "outer"));
}

} // namespace
} // namespace Platform
