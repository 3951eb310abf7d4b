/*
 * Draws a sprite whose frame depends on the clock. No time is counted up per frame: the renderer
 * stores the clip's time at a mark on the clock, and ClipTime adds what has passed since, times
 * the speed. Whatever changes the time or the speed must therefore set a new mark. For drawing,
 * LocalArea and Flipped place the picture, for the bounds as well as for both ways of drawing it.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/TileMap.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

SpriteRenderer::SpriteRenderer(Sprite sprite, SortingLayer startLayer, int startOrder) : Drawable(startLayer) {
    order = startOrder;
    SetSprite(sprite);
}

void SpriteRenderer::OnEnable() {
    Drawable::OnEnable();
    SetClipTime(0);
}

void SpriteRenderer::SetSprite(Sprite sprite) {
    if (sprite == _sprite)
        return;
    _sprite = sprite;
    _frame = 0;
    // The old pointer belongs to the old sheet, so the clip is looked up again by name. The mark
    // is left alone, which lets the clip go on at the same time.
    _clip = _clip ? sprite.FindClip(_clip->name) : nullptr;
    if (!_clip && !sprite.Clips().empty())
        Play(sprite.Clips().front().name);
}

bool SpriteRenderer::Play(std::string_view clip, bool restart) {
    if (IsPlaying(clip) && !restart)
        return true;
    const SpriteClip* found = _sprite.FindClip(clip);
    if (!found)
        return false;
    _clip = found;
    SetClipTime(0);
    return true;
}

void SpriteRenderer::ShowFrame(int frame) {
    _clip = nullptr;
    _frame = frame;
}

float SpriteRenderer::ClipTime() const {
    return _clipTimeAtMark + static_cast<float>(Now() - _mark) * _speed;
}

void SpriteRenderer::SetClipTime(float seconds) {
    _clipTimeAtMark = seconds;
    _mark = Now();
}

void SpriteRenderer::SetSpeed(float factor) {
    if (factor == _speed)
        return;
    // Banks the time so far at the old speed, or the new one would apply to the past as well.
    // After 2 seconds at speed 1, a change to 0.5 gives 2.5 one second later, not 1.5.
    SetClipTime(ClipTime());
    _speed = factor;
}

inline Rect SpriteRenderer::LocalArea() const {
    const Vec2 extent = size == Vec2{} ? _sprite.WorldSize() : size;
    // Puts the pivot, not the corner, at `offset` from the object.
    const Vec2 corner = offset - _sprite.Pivot() * extent;
    return {corner, corner + extent};
}

Affine SpriteRenderer::Flipped(Affine transform) const {
    // Reversing the axis mirrors about the object's origin, so the offset and an off-centre pivot
    // change sides too.
    if (flipX)
        transform.x = -transform.x;
    if (flipY)
        transform.y = -transform.y;
    return transform;
}

// However the picture is turned or flipped, no corner lies further from the object than `reach`.
bool SpriteRenderer::IsFarFrom(const Rect& visible) const {
    const Transform& world = Host().World();
    const Rect area = LocalArea();
    // Width plus height is never less than the diagonal. A corner at (1, 2) is 2.24 away and
    // counts as 3, times the larger scale. This may keep a sprite that is just out of view, but
    // does not lose one in view.
    const float reach =
        (std::max(std::abs(area.min.x), std::abs(area.max.x)) + std::max(std::abs(area.min.y), std::abs(area.max.y))) *
        std::max(std::abs(world.scale.x), std::abs(world.scale.y));
    return std::max(visible.min.x - world.position.x, world.position.x - visible.max.x) > reach ||
           std::max(visible.min.y - world.position.y, world.position.y - visible.max.y) > reach;
}

Rect SpriteRenderer::Bounds(const Affine& localToWorld) const {
    return _sprite && color.a > 0 ? Flipped(localToWorld).Bounds(LocalArea()) : Nowhere;
}

void SpriteRenderer::Draw(const DrawContext& context) {
    // Additive pictures shine by themselves, so the ambient light does not dim them.
    const Paint paint{additive ? color : color * context.light, flash, additive};
    if (tiled)
        DrawTiles(context, paint);
    else
        context.list.DrawSliced(_sprite, Frame(), LocalArea(), Flipped(context.LocalToScreen()), paint,
                                1 / Sprite::PixelsPerUnit);
}

void SpriteRenderer::DrawTiles(const DrawContext& context, const Paint& paint) const {
    const Rect area = LocalArea();
    // In tile space one unit is one whole tile, and (0, 0) is the corner of the area. An area 5
    // wide with a sprite 2 wide spans 2.5 units.
    const Affine tileToWorld = Flipped(context.localToWorld) * Affine::From(area.min, 0, _sprite.WorldSize());
    const Affine toScreen = context.worldToScreen * tileToWorld;
    const Rect all{{0, 0}, area.Size() / _sprite.WorldSize()};
    const int frame = Frame();
    // The visible area is taken into tile space, so a huge floor costs just the tiles in view.
    ForEachCell(all.Intersection(tileToWorld.Inverse().Bounds(context.visible)), [&](Vec2 cell) {
        // Cuts the tiles at the far edges: in that example the third is half as wide and shows
        // half the picture, instead of squeezing all of it in.
        const Rect tile = all.Intersection({cell, cell + 1.0f});
        context.list.Draw(_sprite, frame, tile, toScreen, paint, {{0, 0}, tile.Size()});
    });
}

} // namespace Platform
