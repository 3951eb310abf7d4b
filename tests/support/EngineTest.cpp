/*
 * Captures the console during a test and advances the engine in fixed frames, so that engine time
 * depends on frame counts and not on the real clock.
 */
#include "support/EngineTest.h"

#include "platform/base/Text.h"

namespace Platform {

ConsoleCapture::ConsoleCapture() {
    _previous = Console::SetSink([this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        // Every level other than Info and Error is filed as a warning.
        if (level != LogLevel::Info)
            (level == LogLevel::Error ? errors : warnings).emplace_back(line);
    });
}

ConsoleCapture::~ConsoleCapture() {
    // The old sink goes back first; a failed test then prints its captured errors through it.
    Console::SetSink(_previous);
    if (testing::Test::HasFailure())
        for (const std::string& error : errors)
            _previous(LogLevel::Error, error);
}

int ConsoleCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) { return Contains(line, text); }));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        engine.RunFrame(FrameTime);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / FrameTime));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests the condition before each frame and once more at the end, so it is checked even for 0
    // seconds and must bear repeated calls.
    for (int frames = RoundToInt(seconds / FrameTime); frames > 0 && !condition(); --frames)
        RunFrames();
    return condition();
}

} // namespace Platform
