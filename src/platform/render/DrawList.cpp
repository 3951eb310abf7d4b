/*
 * Turns sprites, nine-slices, pie slices, fills and lines into quads, which all end in DrawQuad.
 * There the warp moves the corners, the clip on top of the stack decides whether the quad is
 * dropped, and the quad joins the last batch or starts another. Sprite drawing works in fractions
 * of a cell, which are mapped to atlas texels on one side and to the target area on the other.
 * Reset starts a new list and ends any warp, but leaves the background and the kept pages as they
 * were.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace Platform {
namespace {

// Clamps first, then rounds to nearest: 0.5 gives 128, and 1.5 gives 255.
std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::min(std::max(value, 0.0f), 1.0f) * 255 + 0.5f);
}

// The shader computes texel * colour + texel.alpha * flash.
Quad::Bytes PackColor(const Paint& paint) {
    const Color& color = paint.color;
    // The flash takes its share of the colour but not of the alpha. With red 1, alpha 0.5 and a
    // flash alpha of 0.5, kept is 0.25, so red is packed as 64 and alpha as 128.
    const float kept = color.a * (1 - paint.flash.a);
    return {ToByte(color.r * kept), ToByte(color.g * kept), ToByte(color.b * kept),
            paint.additive ? std::uint8_t{0} : ToByte(color.a)};
}

Quad::Bytes PackFlash(const Paint& paint, int page) {
    const Color& flash = paint.flash;
    // Scaled by the paint's own alpha too, so that a flash fades along with its sprite. The page
    // shares these four bytes and must fit in one, 0 to 255.
    const float amount = paint.color.a * flash.a;
    if (amount <= 0)
        return {0, 0, 0, static_cast<std::uint8_t>(page)};
    return {ToByte(flash.r * amount), ToByte(flash.g * amount), ToByte(flash.b * amount),
            static_cast<std::uint8_t>(page)};
}

Vec2 PointIn(const Rect& area, Vec2 fraction) {
    return area.min + (area.max - area.min) * fraction;
}

const SpriteFrame& FrameOf(Sprite sprite, int frame) {
    // A frame number out of range shows the first or last frame. The sprite needs at least one
    // frame, for the clamp's upper limit must not fall below 0.
    return sprite.Data().frames[std::clamp(frame, 0, sprite.FrameCount() - 1)];
}

// The texel that shows a point of the cell.
Vec2 TexelAt(const SpriteFrame& frame, Vec2 point) {
    const Vec2 fraction = (point - frame.covered.min) / (frame.covered.max - frame.covered.min);
    // Cells count y upwards and texels downwards, so the bottom of the covered part takes the
    // largest texel y.
    return PointIn(frame.texels, {fraction.x, 1 - fraction.y});
}

std::array<Vec2, 4> Corners(Vec2 from, Vec2 to) {
    return {from, Vec2(to.x, from.y), Vec2(from.x, to.y), to};
}

std::array<Vec2, 4> Placed(const Rect& area, const Affine& transform) {
    std::array<Vec2, 4> corners = Corners(area.min, area.max);
    for (Vec2& corner : corners)
        corner = transform(corner);
    return corners;
}

// Cuts a convex polygon down to the side of the line through `point` that `normal` faces.
void Cut(std::vector<Vec2>& polygon, Vec2 point, Vec2 normal) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // Distances from the line, positive on the side to keep. An edge that goes from 3 to -1
        // crosses at 3 / 4 of its length. The division happens only when the sides differ, so it
        // is never by zero.
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        if (fromSide >= 0)
            kept.push_back(from);
        if ((fromSide >= 0) != (toSide >= 0))
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    polygon = std::move(kept);
}

} // namespace

void DrawList::Reset(Vec2 size, float pixelScale) {
    _quads.clear();
    _batches.clear();
    // The whole screen stays at the bottom of the clip stack, where Size reads it.
    _clips.assign(1, Rect{{0, 0}, size});
    _pixelScale = pixelScale;
    _warp = nullptr;
}

void DrawList::DrawQuad(std::array<Vec2, 4> corners, const std::array<Vec2, 4>& texels, int page, const Paint& left,
                        const Paint& right, const std::shared_ptr<Bitmap>& bitmap) {
    // Comes before the bounds are taken, so that clipping judges where the quad really lands.
    if (_warp)
        for (Vec2& corner : corners)
            corner = _warp(corner);
    const Rect& clip = _clips.back();
    const Rect bounds{glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
                      glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
    const Rect shown = bounds.Intersection(clip);
    // A quad that is partly outside is kept whole; its batch carries the clip rectangle that trims
    // it.
    if (!(shown.min.x < shown.max.x && shown.min.y < shown.max.y) || (left.color.a <= 0 && right.color.a <= 0))
        return;

    // Only the last batch can grow, for joining an earlier one would break the back-to-front
    // order. Drawing before, inside and after a smaller clip thus makes three batches, while a
    // clip under which nothing is drawn makes none.
    if (_batches.empty() || _batches.back().bitmap != bitmap || _batches.back().clip != clip)
        _batches.push_back({clip, bitmap, static_cast<int>(_quads.size()), 0});
    ++_batches.back().count;

    Quad& quad = _quads.emplace_back();
    quad.corners = corners;
    for (size_t i = 0; i < 4; ++i) {
        // Stored in eighths, rounded to nearest: 10.25 becomes 82. Sixteen bits reach just short
        // of texel 8192.
        quad.texels[i * 2] = static_cast<std::uint16_t>(texels[i].x * Quad::TexelSteps + 0.5f);
        quad.texels[i * 2 + 1] = static_cast<std::uint16_t>(texels[i].y * Quad::TexelSteps + 0.5f);
    }
    quad.leftColor = PackColor(left);
    // Draw passes one paint for both edges, which then needs packing only once.
    quad.rightColor = &left == &right ? quad.leftColor : PackColor(right);
    quad.flashAndPage = PackFlash(left, page);
}

void DrawList::Draw(Sprite sprite, int frame, const Rect& area, const Affine& transform, const Paint& paint,
                    const Rect& part) {
    if (!sprite)
        return;
    const SpriteFrame& cell = FrameOf(sprite, frame);
    const Rect shown = part.Intersection(cell.covered);
    if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y)
        return;
    const Vec2 stretch = (area.max - area.min) / (part.max - part.min);
    // Shrinks the area by what the cell does not cover: if it covers 0.25 to 0.75 across an area
    // 100 wide, the target runs from 25 to 75. The far edge is measured back from area.max, so a
    // part shown to its end meets its neighbour without a rounding gap.
    const Rect target{area.min + (shown.min - part.min) * stretch, area.max - (part.max - shown.max) * stretch};
    DrawQuad(Placed(target, transform), Corners(TexelAt(cell, shown.min), TexelAt(cell, shown.max)), cell.page, paint,
             paint, sprite.Data().bitmap);
}

void DrawList::DrawSliced(Sprite sprite, int frame, const Rect& area, const Affine& transform, const Paint& paint,
                          float borderScale) {
    const SpriteBorder& border = sprite.Border();
    if (!border.Any())
        return Draw(sprite, frame, area, transform, paint);

    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    // How far the borders can grow before they meet, for each axis alone. Borders of 30 and 30 in
    // a width of 40 get 0.667, so each is drawn 20 wide. The 0.001 prevents a division by zero on
    // an axis without borders.
    const Vec2 room = glm::max(area.max - area.min, Vec2(0)) / glm::max(low + high, Vec2(0.001f));
    const Vec2 scale = glm::min(room, Vec2(borderScale));
    const Vec2 edges[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 cuts[] = {{0, 0}, low / sprite.Size(), 1.0f - high / sprite.Size(), {1, 1}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto slice = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Borders that meet leave no middle to stretch, so a sliver of their seam stands in for it.
            Rect part = slice(cuts);
            part.max = glm::max(part.max, part.min + 0.0001f);
            Draw(sprite, frame, slice(edges), transform, paint, part);
        }
    }
}

void DrawList::DrawRadial(Sprite sprite, int frame, const Rect& area, const Affine& transform, const Paint& paint,
                          float startDegrees, float sweepDegrees) {
    const float sweep = std::abs(sweepDegrees);
    if (!sprite || sweep >= 360)
        return Draw(sprite, frame, area, transform, paint);

    // A wedge of at most a quarter turn is convex, and so is what it leaves of the cell.
    const SpriteFrame& cell = FrameOf(sprite, frame);
    // A negative sweep is drawn from its lower end: 90 with -120 runs from -30 to 90, in wedges of
    // 90 and 30 degrees.
    const float start = std::min(startDegrees, startDegrees + sweepDegrees);
    const std::array<Vec2, 4> box = Corners(cell.covered.min, cell.covered.max);
    for (float done = 0; done < sweep; done += 90) {
        // Corners go row by row, so the last two are swapped here to follow the outline, as Cut
        // requires.
        std::vector<Vec2> wedge{box[0], box[1], box[3], box[2]};
        // The normals point into the wedge from its two rays. From 0 to 90 degrees they face up
        // and right, which keeps the top right quarter.
        Cut(wedge, {0.5f, 0.5f}, DirectionOf(start + done + 90));
        Cut(wedge, {0.5f, 0.5f}, DirectionOf(start + std::min(done + 90, sweep) - 90));
        // Splits the wedge into triangles around its first corner; one cut down to fewer than
        // three corners draws nothing.
        for (size_t i = 2; i < wedge.size(); ++i) {
            std::array<Vec2, 4> corners{wedge[0], wedge[i - 1], wedge[i], wedge[i]};
            std::array<Vec2, 4> texels;
            for (size_t k = 0; k < 4; ++k) {
                // The texel comes first, because the next line replaces the cell fraction with the
                // placed position.
                texels[k] = TexelAt(cell, corners[k]);
                corners[k] = transform(PointIn(area, corners[k]));
            }
            DrawQuad(corners, texels, cell.page, paint, paint, sprite.Data().bitmap);
        }
    }
}

void DrawList::Fill(const Rect& area, Color color, const Affine& transform) {
    FillGradient(area, color, color, transform);
}

void DrawList::FillGradient(const Rect& area, Color bottom, Color top, const Affine& transform) {
    const SpriteFrame& white = FrameOf(Sprite::White(), 0);
    // All four corners show this one point, so a fill has no texture gradient at any size.
    const Vec2 texel = TexelAt(white, {0.5f, 0.5f});
    std::array<Vec2, 4> corners = Placed(area, transform);
    std::swap(corners[1], corners[2]); // the quad's left edge is the area's bottom
    DrawQuad(corners, Corners(texel, texel), white.page, {.color = bottom}, {.color = top});
}

void DrawList::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    // A line without length has no direction, and normalizing it would divide by zero.
    if (from == to)
        return;
    const Vec2 along = to - from;
    // The box's x runs along the line and its y across it. From (0, 0) to (10, 0) at width 4, it
    // covers y from -2 to 2.
    Fill({{0, -0.5f}, {1, 0.5f}}, color, {along, glm::normalize(Vec2(-along.y, along.x)) * width, from});
}

void DrawList::PushClip(const Rect& area) {
    // Stored already narrowed, so DrawQuad needs to look only at the top of the stack.
    _clips.push_back(_clips.back().Intersection(area));
}

void DrawList::PopClip() {
    // A pop too many is ignored, since DrawQuad and Size need the first rectangle to be there.
    if (_clips.size() > 1)
        _clips.pop_back();
}

} // namespace Platform
