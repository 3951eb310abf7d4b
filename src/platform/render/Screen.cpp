/*
 * Fits the game's area into the window and converts between the two. Resize sets the shared window
 * size and viewport, from which all the rest is worked out on each call.
 */
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

Vec2 windowSize{540, 960};
Rect viewport{{0, 0}, {540, 960}};

} // namespace

float Screen::Height() {
    // Rounding to whole pixels can miss the limits slightly: a viewport of 608x1080 comes to
    // 1918.4, which is raised to 1920.
    return std::clamp((viewport.max.y - viewport.min.y) / Scale(), MinLayoutHeight, MaxLayoutHeight);
}

float Screen::Scale() {
    return (viewport.max.x - viewport.min.x) / LayoutWidth;
}

void Screen::Resize(int windowWidth, int windowHeight) {
    windowSize = {std::max(windowWidth, 1), std::max(windowHeight, 1)};
    // The width is limited first, then the height from that width. A window of 1920x1080 gives
    // 607.5, rounded to 608, and the viewport starts at x 656.
    const float width = std::min(windowSize.x, std::round(windowSize.y * LayoutWidth / MinLayoutHeight));
    const float height = std::min(windowSize.y, std::round(width * MaxLayoutHeight / LayoutWidth));
    viewport.min = glm::floor((windowSize - Vec2(width, height)) / 2.0f);
    viewport.max = viewport.min + Vec2(width, height);
}

Vec2 Screen::WindowSize() {
    return windowSize;
}

Rect Screen::Viewport() {
    return viewport;
}

Rect Screen::Window() {
    return {-viewport.min / Scale(), (windowSize - viewport.min) / Scale()};
}

Vec2 Screen::FromWindow(Vec2 pixel) {
    return (Vec2(pixel.x, windowSize.y - pixel.y) - viewport.min) / Scale();
}

Vec2 Screen::ToWindow(Vec2 point) {
    const Vec2 pixel = point * Scale() + viewport.min;
    return {pixel.x, windowSize.y - pixel.y};
}

} // namespace Platform
