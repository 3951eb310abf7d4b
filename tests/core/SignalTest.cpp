/*
 * Checks how signals treat repeated, dead and changing handlers, and how a singleton lookup copes
 * with twins. Each probe handler adds its own amount to a running total, so the sum tells which
 * ones ran. Recorded console warnings show what was refused or purged.
 */
#include "core/Signal.h"
#include "core/OrrowinLogger.h"
#include "core/Singleton.h"
#include "support/EngineTest.h"

namespace Game {

// Outside the unnamed namespace, because the warnings spell its name.
struct SignalProbe : Singleton<SignalProbe> {
    void OnPing() {
        ++total;
        if (then)
            then();
    }
    void OnPong() { total += 10; }
    void Add(int amount) { total += amount; }
    void AddTwice(int amount) { total += 2 * amount; }

    int total = 0;
    std::function<void()> then;
};

namespace {

using testing::ElementsAre;

class SignalTest : public EngineTest {
protected:
    SignalProbe* first = &CreateObject("First").Add<SignalProbe>();
    SignalProbe* second = &CreateObject("Second").Add<SignalProbe>();
    Signal<> ping;
    Signal<int> amount;
};

TEST_F(SignalTest, PlainSignalTakesOneHandlerForEachObjectAndTypedOneForEachMethod) {
    ping.Register<&SignalProbe::OnPing>(first);
    ping.Register<&SignalProbe::OnPong>(first);
    EXPECT_THAT(console.warnings, ElementsAre("The action is already registered. Game::SignalProbe - OnPing",
                                              "The action is already registered."));
    amount.Register<&SignalProbe::Add>(first);
    amount.Register<&SignalProbe::AddTwice>(first);
    amount.Register<&SignalProbe::Add>(first);
    ping.Invoke();
    amount.Invoke(100);
    // 1 from OnPing, 100 from Add and 200 from AddTwice; OnPong would have added 10 and a second
    // Add another 100.
    EXPECT_EQ(first->total, 301);
}

TEST_F(SignalTest, SkipsDestroyedHandlersAndPurgesOneAtEachRegistration) {
    ping.Register<&SignalProbe::OnPing>(first);
    ping.Register<&SignalProbe::OnPong>(second);
    Destroy(first->Host());
    Destroy(second->Host());
    RunFrames();

    SignalProbe& heir = CreateObject("Heir").Add<SignalProbe>();
    // Two dead handlers remain, yet one registration purges just one of them, hence the single
    // warning, and still adds the heir.
    ping.Register<&SignalProbe::OnPing>(&heir);
    ping.Invoke();
    EXPECT_EQ(heir.total, 1);
    EXPECT_THAT(console.warnings,
                ElementsAre("The action is already registered but target is null. Deleted the action. "
                            "Game::SignalProbe - OnPing"));
}

TEST_F(SignalTest, ChangesDuringAnInvokeApplyFromTheNext) {
    ping.Register<&SignalProbe::OnPing>(first);
    ping.Register<&SignalProbe::OnPing>(second);
    // Unregisters second in the middle of the first Invoke; second still gets that ping, giving 1,
    // and misses the next.
    first->then = [this] { ping.Unregister<&SignalProbe::OnPing>(second); };
    ping.Invoke();
    ping.Invoke();
    EXPECT_EQ(first->total, 2);
    EXPECT_EQ(second->total, 1);
}

TEST_F(SignalTest, SingletonWarnsOfTwinsAndFollowsTheLiveOne) {
    EXPECT_EQ(SignalProbe::Instance().Get(), first);
    // The repeated lookup adds no second warning.
    EXPECT_EQ(SignalProbe::Instance().Get(), first);
    EXPECT_THAT(console.warnings,
                ElementsAre("There is more than one manager of this type in this scene : SignalProbe"));
    // Round one destroys first and expects second; round two destroys second and expects null. The
    // cast gives both list elements one type, which the loop needs.
    for (SignalProbe* next : {second, static_cast<SignalProbe*>(nullptr)}) {
        Destroy(SignalProbe::Instance()->Host());
        RunFrames();
        EXPECT_EQ(SignalProbe::Instance().Get(), next);
    }
}

} // namespace
} // namespace Game
