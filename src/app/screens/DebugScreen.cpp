/*
 * Builds the debug popup around a DebugManager that sits on the popup's root. Controls are
 * connected in two ways: sliders, fields, switches and some buttons are stored in the manager's
 * fields, while the action buttons and the leave button get their callbacks here. The helpers add
 * their rows to the panel as they are called, so the order of calls is the order from top to
 * bottom.
 */
#include "app/screens/DebugScreen.h"

#include "app/ui/Widgets.h"
#include "data/backend/RemoteConfigManager.h"
#include "enemies/waves/EnemyWave.h"
#include "flow/ui/RunStates.h"
#include "services/debug/DebugManager.h"

namespace Game {
namespace {

constexpr float DebugRowHeight = 96;
constexpr float SwitchGap = 110; // wide, so that a switch is not taken for the next caption's
// Zero width with a grow share makes the cells of a row equally wide whatever their captions:
// three cells with gaps of 12 each get a third of the row's width less 24.
constexpr Place DebugCell{.width = 0, .height = DebugRowHeight, .grow = 1};

// Lives at namespace scope, so the spawn button's callback can use it at any later time without
// capturing it. Members not named here keep the defaults of EnemyWave.
const EnemyWave TestEnemyRow{.EnemySize = 1,
                             .EnemyHealth = 20,
                             .EnemySpeed = 2.5f,
                             .EnemyDamage = 5,
                             .AttackStrategy = "TargetClosestCharacterStrategy",
                             .DisappearanceMode = "NeverDie",
                             .GemDropRate = "Value"};

// Clearing the frame's minimum width lets the field be as narrow as the 190 asked for, so it fits
// beside a slider or a caption.
InputField* NumberField(Parent row, const char* name) {
    InputField* field = TextField(row, name, "", {.width = 190, .height = DebugRowHeight});
    field->Frame().minSize.x = 0;
    field->characterLimit = 8;
    return field;
}

// ToggleRow is wrapped in a column with zero width and a grow share, so two switches split their
// row evenly. The name is set afterwards because ToggleRow is given only the caption.
Toggle* Switch(Parent row, const char* name, const char* caption) {
    Toggle* toggle = ToggleRow(Column(row, {.width = 0, .grow = 1}), caption);
    toggle->Host().name = name;
    return toggle;
}

// A slider's number field is added to the slider's parent, which puts both in the same row. The
// slider and its field are separate widgets, and nothing here keeps their values equal.
void AddTuning(Parent panel, DebugManager& debug) {
    debug.cameraSizeSlider = SliderRow(panel, "Camera");
    // Only the camera slider gets its limits here. The stick slider keeps whatever range SliderRow
    // gave it.
    debug.cameraSizeSlider->minValue = 5;
    debug.cameraSizeSlider->maxValue = 60;
    debug.cameraSizeCounterInput = NumberField(debug.cameraSizeSlider->Host().Parent(), "debug-camera");
    debug.moveThresholdSlider = SliderRow(panel, "Stick");
    debug.moveThresholdInput = NumberField(debug.moveThresholdSlider->Host().Parent(), "debug-threshold");

    auto speeds = Row(panel, {.gap = 16});
    Label(speeds, "Speed", {.align = Align::Start}, {.grow = 1});
    Label(speeds, "player", {.size = Theme::SmallText});
    debug.playerSpeedInput = NumberField(speeds, "debug-player-speed");
    Label(speeds, "enemy", {.size = Theme::SmallText});
    debug.enemySpeedInput = NumberField(speeds, "debug-enemy-speed");

    auto movement = Row(panel, {.gap = SwitchGap});
    debug.binaryMovementToggle = Switch(movement, "debug-binary", "Binary");
    debug.higherFpsToggle = Switch(movement, "debug-fps", "60 fps");
    auto talk = Row(panel, {.gap = SwitchGap});
    debug.EnableAdvicesToggle = Switch(talk, "debug-advices", "Advices");
    debug.EnableBantersToggle = Switch(talk, "debug-banters", "Banters");
}

// Entries without a lambda are static functions and need no instance. The two lambdas capture the
// manager by reference, so they must not run after it is destroyed.
void AddActions(Parent panel, DebugManager& debug) {
    struct Action {
        const char* name;
        const char* text;
        std::function<void()> run;
    };
    // Each inner list becomes one row of the panel, so moving an entry moves its button.
    const std::vector<std::vector<Action>> rows{
        {{"debug-level-up", "Level up", DebugManager::LevelUp},
         {"debug-max-out", "Max out", DebugManager::MaxOut},
         {"debug-max-out-life", "Max + life", DebugManager::MaxOutINF}},
        {{"debug-life", "Endless life", DebugManager::LifeINF},
         {"debug-weaken", "Health 1", DebugManager::KillPlayer},
         {"debug-test-mode", "Test mode", DebugManager::ToggleTestMode}},
        {{"debug-spawn", "Spawn enemy", [&debug] { debug.SpawnEnemy(TestEnemyRow); }},
         {"debug-boss", "Call boss", DebugManager::DoBossEncounter},
         {"debug-kill-boss", "Kill boss", DebugManager::DoKillBoss}},
        {{"debug-overlays", "Overlays", [&debug] { debug.ToggleGameplayAICODebug(); }},
         {"debug-upgrade-info", "Upgrade info", DebugManager::ToggleUpgradeDebug},
         {"debug-areas", "Spawn areas", DebugManager::ToggleDebugSpawnAreas}},
    };
    for (const std::vector<Action>& actions : rows) {
        auto row = Row(panel, {.gap = 12});
        for (const Action& action : actions)
            SecondaryButton(row, action.name, action.text, DebugCell)->OnClick.Subscribe(&debug, action.run);
    }
}

// The variants that the back end has published for this kind of device.
void AddVariantPicker(Parent panel, DebugManager& debug) {
    // With no RemoteConfigManager the list is empty, which leaves the dropdown without choices and
    // the button disabled. The names are copied once, while the panel is built, so variants that
    // arrive later do not appear.
    const RemoteConfigManager* remote = RemoteConfigManager::Instance();
    const std::vector<std::string> names = remote ? remote->Configuration().configs : std::vector<std::string>();
    auto row = Row(panel, {.gap = 12});
    debug._gameDataDropdown = DropdownField(row, "debug-variant", names, DebugCell);
    debug.UpdateRemoteConfigButton = SecondaryButton(row, "debug-use-variant", "Use next launch", DebugCell);
    debug.UpdateRemoteConfigButton->interactable = !names.empty();
}

} // namespace

void BuildDebugScreen(SceneObject& scene) {
    auto root = Popup(scene, "DebugPanel", RunOrder::Debug);
    auto& debug = root->Add<DebugManager>();
    debug.debugPanel = root;
    // Must be the same state as the one given to ShowWhile at the end, or the manager would work
    // with one state while the panel followed another.
    debug._debugState = RunStates::Debug;

    auto panel = Column(root, Theme::Wood, {.anchor = Center, .width = 1010, .gap = 12});
    Title(panel, "Debug");
    debug.Closebutton = AnswersBack(CloseButton(panel, "debug-close"));

    auto facts = Row(panel, {.gap = 12});
    Label(facts, "Enemies");
    debug.activeEnemiesCounterTMP = Label(facts, "", {.color = Theme::Gold, .align = Align::Start}, {.grow = 1});
    debug.versionNumber = Label(facts, "", {.size = Theme::SmallText, .color = Theme::Bone});

    AddTuning(panel, debug);
    Divider(panel);
    AddActions(panel, debug);
    Divider(panel);
    AddVariantPicker(panel, debug);

    auto exits = Row(panel, {.gap = 12});
    // The win button is handed to the manager through its field. The leave button is kept in no
    // field, so its subscription here is its only link to the manager.
    debug.EndButton = PrimaryButton(exits, "debug-win", "Win the level", DebugCell);
    DangerButton(exits, "debug-leave", "Leave the run", DebugCell)->OnClick.Subscribe(&debug, &DebugManager::Restart);
    ShowWhile(root, RunStates::Debug);
}

} // namespace Game
