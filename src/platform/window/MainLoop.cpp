#include "platform/window/MainLoop.h"

#include "platform/render/Renderer.h"

#include <malloc.h>

#include <thread>

namespace Platform {
namespace {

constexpr auto TrimEvery = std::chrono::seconds(1);

// Blocks freed among those still in use stay in memory, and a frame over a thick crowd frees many: over a whole stage
// such holes took some twenty megabytes. Their whole pages go back to the system, in a millisecond or two, before the
// wait for the next frame.
void GiveBackFreePages() {
    malloc_trim(0);
}

} // namespace

void RunMainLoop(Window& window) {
    using Timer = std::chrono::steady_clock;
    Engine& engine = Engine::Current();
    const Renderer& renderer = Renderer::Get();

    Timer::time_point lastStart = Timer::now();
    Timer::time_point due = lastStart;
    Timer::time_point trimmed = lastStart;
    while (!engine.IsQuitRequested()) {
        window.PollEvents();
        const Timer::time_point start = Timer::now();
        engine.RunFrame(std::chrono::duration<float>(start - lastStart).count());
        lastStart = start;
        window.Present(renderer.LastFrame());
        if (start - trimmed >= TrimEvery) {
            GiveBackFreePages();
            trimmed = start;
        }

        // Counted from when the frame was due, so that oversleeping does not lower the rate. A late frame is not made
        // up for.
        if (engine.targetFrameRate > 0) {
            due = std::max(due + Timer::duration(std::chrono::seconds(1)) / engine.targetFrameRate, Timer::now());
            std::this_thread::sleep_until(due);
        }
    }
    engine.Quit();
}

} // namespace Platform
