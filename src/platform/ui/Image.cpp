/*
 * Shows a sprite frame, fixed or picked from a clip by the time since Play. Measure tells the
 * layout what size the sprite wants. Draw works out two rectangles, the area covered on screen and
 * the part of the picture shown in it; the fit shapes one of them and a straight fill then
 * shortens both.
 */
#include "platform/ui/Image.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Clock.h"

namespace Platform {

void Image::Play(std::string_view clip) {
    _clip = clip;
    _clipStart = Clock::Now();
}

bool Image::IsPlaying(std::string_view clip) const {
    // Only the clip last given to Play can count as playing, and only if the sprite has it.
    const SpriteClip* playing = clip == _clip ? sprite.FindClip(clip) : nullptr;
    return playing && (playing->loops || ClipTime() < playing->Duration());
}

float Image::ClipTime() const {
    return static_cast<float>(Clock::Now() - _clipStart);
}

float Image::Measure(const UiNode& node, Axis axis) {
    const Vec2 natural = sprite.Size();
    if (!sprite || fit != ImageFit::Contain)
        return natural[axis];
    // One given side decides the other.
    const Axis other = axis == Horizontal ? Vertical : Horizontal;
    const float given = node.rect->size[other];
    // A negative side is one left to Fit. For a sprite of 200 by 100 with a given height of 50,
    // the width comes to 200 * 50 / 100 = 100.
    return given < 0 ? natural[axis] : natural[axis] * given / natural[other];
}

void Image::Draw(DrawList& list, const UiNode& node) {
    const float amount = Clamp01(fillAmount);
    if (!sprite || amount == 0 || node.size.x <= 0 || node.size.y <= 0)
        return;
    const SpriteClip* clip = _clip.empty() ? nullptr : sprite.FindClip(_clip);
    // A clip name that the sprite lacks falls back to the fixed frame.
    const int shown = clip ? clip->FrameAt(ClipTime()) : frame;
    const Paint paint{color * node.inherited.tint, flash, additive};

    Rect area = node.Area();
    Rect part = DrawList::Whole;
    // Example for a sprite of 100 by 50 in a node of 200 by 200: zoom is (2, 4). Contain takes the
    // 2 and draws 200 by 100 about the centre; Cover shows a part of (0.5, 1), the middle half of
    // the width.
    const Vec2 zoom = node.size / sprite.Size();
    if (fit == ImageFit::Contain)
        area = Rect::Around(area.Center(), sprite.Size() * std::min(zoom.x, zoom.y));
    else if (fit == ImageFit::Cover)
        part = Rect::Around(part.Center(), zoom / std::max(zoom.x, zoom.y));

    if (fill == ImageFill::Radial)
        return list.DrawRadial(sprite, shown, area, node.toScreen, paint, 90, -360 * amount);

    const Axis axis = fill == ImageFill::Horizontal ? Horizontal : Vertical;
    // Area and part lose the same share, so the picture is cut off rather than squeezed.
    area.max[axis] = Lerp(area.min[axis], area.max[axis], amount);
    part.max[axis] = Lerp(part.min[axis], part.max[axis], amount);
    // A nine-slice is shortened and not cut, so that a bar keeps its rounded end.
    if (fit == ImageFit::Stretch && sprite.Border().Any())
        list.DrawSliced(sprite, shown, area, node.toScreen, paint, borderScale);
    else
        list.Draw(sprite, shown, area, node.toScreen, paint, part);
}

} // namespace Platform
