#include "platform/render/Gizmos.h"

#include "platform/render/Renderer.h"
#include "platform/render/WorldPainter.h"

namespace Platform::Gizmos {

void Line(Vec2 from, Vec2 to, Color color, float seconds) {
    Renderer::Get().World().AddGizmo({from, to, color, seconds});
}

// A small ring looks as round in a dozen sides as in 36: the debug overlays ring each of up to a thousand enemies, and
// every side is a quad that the driver holds for the frame.
void Circle(Vec2 center, float radius, Color color, float seconds) {
    constexpr float SidesPerUnit = 24;
    const float sides = std::clamp(std::ceil(radius * SidesPerUnit), 12.0f, 36.0f);
    const float step = 360 / sides;
    for (int side = 0; side < static_cast<int>(sides); ++side)
        Line(center + DirectionOf(step * static_cast<float>(side)) * radius,
             center + DirectionOf(step * static_cast<float>(side + 1)) * radius, color, seconds);
}

void Box(const Rect& area, Color color, float seconds) {
    for (const Vec2 corner : {Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        Line(area.min, corner, color, seconds);
        Line(area.max, corner, color, seconds);
    }
}

} // namespace Platform::Gizmos
