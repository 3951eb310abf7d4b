#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/Console.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Keeps the console's lines, in place of printing them, for as long as it lives.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();

    // How many lines of any level contain the text.
    int Count(std::string_view text) const;

    std::vector<std::string> lines, warnings, errors;

private:
    Console::Sink _previous;
};

// A fresh engine without any door to the outside, run in frames of 1/60 s.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    // False when the condition does not come true within that much engine time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    ConsoleCapture console;
    Engine engine;
};

} // namespace Platform
