/*
 * Draws a grid by turning the visible area into cell coordinates and visiting just those cells.
 * Each shows its own tile from the map, or else `fill`.
 */
#include "platform/render/TileMap.h"

#include "platform/base/Random.h"

namespace Platform {

void ForEachCell(const Rect& area, const std::function<void(Vec2)>& visit) {
    constexpr float MostCells = 40'000;
    const Rect cells{glm::floor(area.min), glm::ceil(area.max)};
    // Phrased as a negation so that NaN sizes, which fail every comparison, return here too and
    // never reach the conversions to int.
    if (!(cells.Width() > 0 && cells.Height() > 0 && cells.Width() * cells.Height() <= MostCells))
        return;
    for (int row = ToInt(cells.Height()) - 1; row >= 0; --row)
        for (int column = 0; column < ToInt(cells.Width()); ++column)
            visit(cells.min + Vec2(column, row));
}

TileMap::TileMap(Sprite fillSprite) : Drawable(SortingLayer::Ground), fill(fillSprite) {
    if (fill)
        cellSize = fill.WorldSize();
}

Sprite TileMap::TileAt(int x, int y) const {
    const auto tile = _tiles.find({x, y});
    return tile == _tiles.end() ? fill : tile->second;
}

void TileMap::Draw(const DrawContext& context) {
    const Affine cellToWorld = context.localToWorld * Affine::From({}, 0, cellSize);
    const Affine toScreen = context.worldToScreen * cellToWorld;
    const Paint paint{.color = color * context.light};
    ForEachCell(cellToWorld.Inverse().Bounds(context.visible), [&](Vec2 cell) {
        const int x = ToInt(cell.x);
        const int y = ToInt(cell.y);
        const Sprite sprite = TileAt(x, y);
        // Seeding with the cell's coordinates repeats its frame on every draw without storing it.
        // The cast of y to 32 unsigned bits keeps a negative y from overwriting the half that
        // holds x.
        RandomGenerator variant(static_cast<std::uint64_t>(x) << 32 | static_cast<std::uint32_t>(y));
        context.list.Draw(sprite, variant.Range(0, sprite.FrameCount()), {cell, cell + 1.0f}, toScreen, paint);
    });
}

} // namespace Platform
