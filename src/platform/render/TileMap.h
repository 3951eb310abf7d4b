#pragma once

#include "platform/render/Drawable.h"

#include <map>

namespace Platform {

// Calls `visit` with the bottom left corner of each unit cell that `area` touches, top row first. An area of absurd
// size, as under a transform scaled to nothing, gives none.
void ForEachCell(const Rect& area, const std::function<void(Vec2)>& visit);

// A grid of sprites without end. Cell (0, 0) has its bottom left on the object; every cell shows `fill` unless it was
// given a tile of its own. Only the cells on screen cost anything. A sheet gives each cell one of its frames, always
// the same one. Endless ground is `Add<TileMap>("world/DesertGround")`.
class TileMap : public Drawable {
public:
    // Cells are as large as that sprite; one unit without one.
    explicit TileMap(Sprite fillSprite = {});

    Sprite fill;
    Vec2 cellSize{1, 1};
    Color color;

    void SetTile(int x, int y, Sprite sprite) { _tiles[{x, y}] = sprite; } // the null sprite makes a hole
    Sprite TileAt(int x, int y) const;
    void ClearTiles() { _tiles.clear(); }

    Rect Bounds(const Affine&) const override { return Everywhere; }
    void Draw(const DrawContext& context) override;

private:
    std::map<std::pair<int, int>, Sprite> _tiles;
};

} // namespace Platform
