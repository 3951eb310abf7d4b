/*
 * Smooths the frame time in each Update and prints it from OnGUI while showDebug is on.
 */
#include "core/time/FPSDisplay.h"

#include "core/time/TimeService.h"
#include "platform/hosted/Device.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"

namespace Game {

void FPSDisplay::Update() {
    // Moves a tenth of the way each frame, so one long frame barely shows: from 20 ms, a 120 ms
    // frame gives 30 ms. It runs while hidden too.
    _deltaTime = Lerp(_deltaTime, Clock::DeltaTime(), 0.1f);
}

void FPSDisplay::OnGUI() {
    if (!showDebug)
        return;
    const std::string text =
        fmt::format("{:.1f} ms ({:.0f} fps) : GameTime = {}  v{}", _deltaTime * 1000, 1 / _deltaTime,
                    Services::Get<TimeService>().Time(), Device::ApplicationVersion());
    Overlay::Label({10, 100}, text, Colors::Green, std::floor(Screen::Size().y / 50));
}

} // namespace Game
