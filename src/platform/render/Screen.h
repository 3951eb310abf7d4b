#pragma once

#include "platform/base/Math.h"

namespace Platform {

// The portrait area that the game fills. It is always 1080 layout pixels wide and from 1920 (9:16) to 2520 (9:21)
// high, with its origin at the bottom left and y up. A window of another shape gets bars around it. These are the only
// screen coordinates that the game and its interface see; device pixels stay inside the platform.
class Screen {
public:
    static constexpr float LayoutWidth = 1080;
    static constexpr float MinLayoutHeight = 1920;
    static constexpr float MaxLayoutHeight = 2520;

    static float Width() { return LayoutWidth; }
    static float Height();
    static Vec2 Size() { return {Width(), Height()}; }
    static Rect Bounds() { return {{0, 0}, Size()}; }
    static float Aspect() { return Width() / Height(); }

    // Device pixels for one layout pixel: 0.5 in a window of 540x960, which is the size until Resize is called.
    static float Scale();

    static void Resize(int windowWidth, int windowHeight); // device pixels
    static Vec2 WindowSize();
    static Rect Viewport(); // the game's area in whole device pixels from the window's bottom left
    // The whole window in layout pixels: the screen with the bars around it, if there are any.
    static Rect Window();

    // From device pixels counted from the window's TOP left, as pointers report them, and back.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);
};

} // namespace Platform
