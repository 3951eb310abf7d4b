/*
 * Draws the points as Ribbon's band or, when tiled, as a row of sprites that is turned along each
 * segment and cut at its ends.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/TileMap.h"

namespace Platform {

void LineRenderer::SetPoint(int index, Vec2 point) {
    // Points that fill a gap all take the new position. A negative index passes this test and
    // makes at() throw.
    if (index >= std::ssize(points))
        points.resize(index + 1, point);
    points.at(index) = point;
}

void LineRenderer::Draw(const DrawContext& context) {
    if (!tiled || !sprite)
        return DrawBand(context, points);

    const float tileLength = startWidth * sprite.Size().x / sprite.Size().y;
    const Paint paint{.color = startColor * context.light, .additive = additive};
    // At speed 2, tile length 4 and time 3 this is -0.5. It falls as time passes, which carries
    // the tile edges toward the line's end.
    float start = static_cast<float>(std::fmod(-Now() * scrollSpeed / tileLength, 1)); // of the segment, in tiles
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 heading = Normalized(points[i] - points[i - 1]);
        const Rect segment{{start, 0}, {start + Distance(points[i], points[i - 1]) / tileLength, 1}};
        Affine toWorld{heading * tileLength, Vec2(-heading.y, heading.x) * startWidth};
        toWorld.origin = points[i - 1] - toWorld.Direction({start, 0.5f});
        ForEachCell(segment, [&](Vec2 cell) {
            const Rect tile = segment.Intersection({cell, cell + 1.0f});
            context.list.Draw(sprite, 0, tile, context.worldToScreen * toWorld, paint,
                              {tile.min - cell, tile.max - cell});
        });
        // Carrying the offset over keeps the pattern from restarting at a corner.
        start = segment.max.x;
    }
}

} // namespace Platform
