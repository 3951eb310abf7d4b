/*
 * Turns a list of points into a band of quads. DrawBand first measures the whole length, then
 * walks the points again, laying a rung across each one and joining it to the rung before. Width,
 * colour and texture follow the distance travelled, not the number of points, so uneven spacing
 * does not distort them.
 */
#include "platform/render/Ribbon.h"

#include "platform/render/PaintedPages.h"

namespace Platform {

Rect Ribbon::BoundsOf(std::span<const Vec2> points) const {
    if (points.size() < 2)
        return Nowhere;
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    // The full width, not half: DrawBand may double the half width at a sharp bend.
    return bounds.Grown(std::max(startWidth, endWidth));
}

void Ribbon::DrawBand(const DrawContext& context, std::span<const Vec2> points) const {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    // Also covers fewer than two points, and keeps the division by length below from being one by
    // zero.
    if (length <= 0)
        return;

    struct Rung {
        Vec2 right{};
        Vec2 left{};
        float texelX = 0;
        Paint paint;
    };
    const SpriteData& picture = sprite ? sprite.Data() : PaintedPages::Get().beam;
    const SpriteFrame& frame = picture.frames.front();
    Rung last;
    float travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Zero at the first point, as `outgoing` is at the last; the other one then gives the
        // direction.
        const Vec2 incoming = points[i] - points[i == 0 ? 0 : i - 1];
        const Vec2 outgoing = points[std::min(i + 1, points.size() - 1)] - points[i];
        travelled += Length(incoming);
        const float along = travelled / length;

        // The rung halves the bend, and grows so that the band keeps its width through it.
        const Vec2 segment = Normalized(outgoing == Vec2{} ? incoming : outgoing);
        Vec2 heading = Normalized(Normalized(incoming) + segment);
        // The path turns straight back on itself, so the two directions cancel out.
        if (heading == Vec2{})
            heading = segment;
        // At a right-angled bend the dot product is about 0.71, so the rung grows by 1.41. The
        // floor of 0.5 stops a sharper one at twice the width.
        const float halfWidth = Lerp(startWidth, endWidth, along) / 2 / std::max(glm::dot(heading, segment), 0.5f);
        const Vec2 across = Vec2(-heading.y, heading.x) * halfWidth;
        // Maps the covered part of the cell from 0..1 to -1..1 across the band, so that trimmed
        // empty edges still take up their share of the width.
        const Rung rung{context.worldToScreen(points[i] + across * (2 * frame.covered.min.y - 1)),
                        context.worldToScreen(points[i] + across * (2 * frame.covered.max.y - 1)),
                        Lerp(frame.texels.min.x, frame.texels.max.x, along),
                        {.color = Lerp(startColor, endColor, along) * context.light, .additive = additive}};
        if (i > 0)
            context.list.DrawQuad({last.right, rung.right, last.left, rung.left},
                                  {Vec2(last.texelX, frame.texels.max.y), Vec2(rung.texelX, frame.texels.max.y),
                                   Vec2(last.texelX, frame.texels.min.y), Vec2(rung.texelX, frame.texels.min.y)},
                                  frame.page, last.paint, rung.paint, picture.bitmap);
        last = rung;
    }
}

} // namespace Platform
