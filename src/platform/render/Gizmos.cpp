#include "platform/render/Gizmos.h"

#include "platform/render/Renderer.h"
#include "platform/render/WorldPainter.h"

namespace Platform::Gizmos {

void Line(Vec2 from, Vec2 to, Color color, float seconds) {
    Renderer::Get().World().AddGizmo({from, to, color, seconds});
}

// One quad, for the debug overlays ring each of up to a thousand enemies, and a software driver holds every triangle
// of a frame with its own copy of what it interpolates.
void Circle(Vec2 center, float radius, Color color, float seconds) {
    Renderer::Get().World().AddGizmo({center, center, color, seconds, radius});
}

void Box(const Rect& area, Color color, float seconds) {
    for (const Vec2 corner : {Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        Line(area.min, corner, color, seconds);
        Line(area.max, corner, color, seconds);
    }
}

} // namespace Platform::Gizmos
