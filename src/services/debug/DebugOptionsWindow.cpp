/*
 * Opens and closes the testers' options window and draws it over the game. Update handles the key
 * and the touches and flips the open flag; OnGUI draws from that flag and hands the overlay a
 * pointer to it. Values are read from DebugOptions at each drawing and written back through Set,
 * so the window keeps no copy.
 */
#include "services/debug/DebugOptionsWindow.h"

#include <algorithm>
#include <climits>

#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "services/debug/DebugOptions.h"

namespace Game {
namespace {

constexpr float CornerSize = 160; // layout pixels
constexpr int TapsToOpen = 3;
constexpr int HighestVfxLevel = 4;
constexpr Rect OptionsArea{{40, 280}, {1040, 1220}};
constexpr Color CaptionColor = Color::Hex(0xbfae8a);

// Screen y grows upwards, so the top corner is the high end: on a height of 1920, y must exceed
// 1760. Testing for exactly three taps keeps a fourth quick one from flipping the window back.
bool IsTripleTapInCorner(const Touch& touch) {
    return touch.phase == TouchPhase::Began && touch.tapCount == TapsToOpen && touch.position.x < CornerSize &&
           touch.position.y > Screen::Height() - CornerSize;
}

void ShowOption(const DebugOptions::Option<std::string>& option) {
    Overlay::Text(option.Name(), CaptionColor);
    Overlay::SameLine();
    Overlay::Text(option.Value());
}

// The control edits a copy, and Set runs only when the control reports an edit. Otherwise every
// drawing would log and call the listeners.
void EditOption(DebugOptions::Option<bool>& option) {
    if (bool value = option.Value(); Overlay::Toggle(option.Name(), value))
        option.Set(value);
}

void EditOption(DebugOptions::Option<int>& option, int lowest, int highest) {
    // Out-of-range entries are pulled to the nearest limit: for VFXLevel, 9 becomes 4 and -2
    // becomes 0.
    if (int value = option.Value(); Overlay::Field(option.Name(), value))
        option.Set(std::clamp(value, lowest, highest));
}

} // namespace

void DebugOptionsWindow::Update() {
    const Input& input = Engine::Get<Input>();
    const bool isKeyDown = std::ranges::count(input.Keystrokes(), Keystroke(Key::F1)) > 0;
    // A key that is held down repeats.
    if ((isKeyDown && !_wasKeyHeld) || std::ranges::any_of(input.Touches(), IsTripleTapInCorner))
        _isOpen = !_isOpen;
    // Stored after the test above, which thus sees the state of the update before. A first press
    // finds false and flips the window; its repeats find true and are ignored.
    _wasKeyHeld = input.IsHeld(Key::F1);
}

void DebugOptionsWindow::OnGUI() {
    const Overlay::Window window("Debug options", &_isOpen, OptionsArea);
    if (!window)
        return;

    auto& options = Services::Get<DebugOptions>();
    EditOption(options.ShowDebugButton);
    EditOption(options.EnemyMovementInterval, 1, INT_MAX);
    EditOption(options.VFXLevel, 0, HighestVfxLevel);

    Overlay::Separator();
    if (Overlay::Button("Give1k2k"))
        options.Give1k2k();
    Overlay::SameLine();
    if (Overlay::Button("RegisterDeviceAsDev"))
        options.RegisterDeviceAsDev();
    if (Overlay::Button("DamagePlayer50"))
        options.DamagePlayer50();
    Overlay::SameLine();
    if (Overlay::Button("DamageAICO50"))
        options.DamageAICO50();

    Overlay::Separator();
    // Pointers, so that the options are not copied into the list.
    for (const auto* text : {&options.GameDBName, &options.RemoteConfig, &options.GameEnvMode, &options.DeviceMode,
                             &options.DeviceID, &options.QualityLevel})
        ShowOption(*text);
}

} // namespace Game
