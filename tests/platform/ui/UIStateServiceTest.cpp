/*
 * Switches named states on and off and follows which panels are shown, through a log that the
 * panels write as they are enabled and disabled. Bound makes a panel and ties it to its states;
 * SetState then drives the panels. The second name in a state is its layer, within which a new
 * state replaces the old one.
 */
#include "platform/ui/UIStateService.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

constexpr UIState Play{"play", "run"}, Warning{"warning", "run"}, Upgrade{"upgrade", "run"}, Pause{"pause", "popup"};

struct Panel : Component {
    std::function<void(bool)> onSwitch;
    void OnEnable() override { onSwitch(true); }
    void OnDisable() override { onSwitch(false); }
};

class UIStateServiceTest : public EngineTest {
protected:
    Panel& Bound(std::string name, std::vector<UIState> shownBy) {
        SceneObject& object = Instantiate(name, nullptr, [&](SceneObject& made) {
            // Set while the object is being made, before the state service can switch the panel:
            // calling an empty function would throw. The log is captured as a shared pointer of
            // its own.
            made.Add<Panel>().onSwitch = [log = log, name](bool on) { *log += (on ? " +" : " -") + name; };
            states.Bind(made, shownBy);
        });
        return *object.Get<Panel>();
    }

    UIStateService& states = Services::Get<UIStateService>();
    std::shared_ptr<std::string> log = std::make_shared<std::string>(); // panels outlive the fixture's own fields
};

TEST_F(UIStateServiceTest, StatesOfALayerReplaceEachOtherAndPanelsFollow) {
    Bound("upgrade", {Upgrade});
    Bound("hud", {Play, Warning});
    Bound("pause", {Pause});
    for (const UIState state : {Play, Pause, Warning, Upgrade})
        states.SetState(state, true);
    // Pause is in another layer and leaves the hud alone. Going from Play to Warning leaves no
    // trace, since the hud belongs to both, and the old panel goes before the new one comes.
    EXPECT_EQ(*log, " +hud +pause -hud +upgrade");
    EXPECT_TRUE(states.IsActive("pause") && !states.IsActive(Warning));
}

TEST_F(UIStateServiceTest, APanelMayLeaveWhileItIsBeingShown) {
    // This replaces the logging function, so the panel itself no longer appears in the log.
    Bound("upgrade", {Upgrade}).onSwitch = [&service = states](bool on) {
        if (on)
            service.SetState(Play, true);
    };
    Bound("cards", {Upgrade});
    Bound("hud", {Play});
    states.SetState(Upgrade, true);
    // The cards belong to a state that was over before their turn came, so they must not flash up.
    EXPECT_EQ(*log, " +hud");
    EXPECT_EQ(FindByName("upgrade"), nullptr);
}

TEST_F(UIStateServiceTest, ANewSceneStartsWithOnlyTheStatesThatItSets) {
    states.SetState(Pause, true);
    SceneLoader& loader = Engine::Get<SceneLoader>();
    // Play is set while the scene is built and has to survive the clearing that removes Pause.
    loader.Register("Next", [this](SceneObject&) { states.SetState(Play, true); });
    loader.LoadAsync("Next");
    RunFrames();
    EXPECT_TRUE(states.IsActive(Play) && !states.IsActive(Pause));
}

} // namespace
} // namespace Platform
