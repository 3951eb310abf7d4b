#include "platform/render/Gizmos.h"

#include "platform/render/Renderer.h"
#include "platform/render/WorldPainter.h"

namespace Platform::Gizmos {

void Line(Vec2 from, Vec2 to, Color color, float seconds) {
    Renderer::Get().World().AddGizmo({from, to, color, seconds});
}

void Circle(Vec2 center, float radius, Color color, float seconds) {
    constexpr float Step = 10;
    for (float degrees = 0; degrees < 360; degrees += Step)
        Line(center + DirectionOf(degrees) * radius, center + DirectionOf(degrees + Step) * radius, color, seconds);
}

void Box(const Rect& area, Color color, float seconds) {
    for (const Vec2 corner : {Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        Line(area.min, corner, color, seconds);
        Line(area.max, corner, color, seconds);
    }
}

} // namespace Platform::Gizmos
