/*
 * Moves the content by an offset that grows toward its end. A finger changes the offset directly
 * and leaves a smoothed velocity; once it is gone, Update carries on with that velocity, slows it
 * and pulls any overshoot back. Describe turns the offset into a position, and Draw shows it as a
 * thumb.
 */
#include "platform/ui/ScrollView.h"

#include "platform/render/DrawList.h"
#include "platform/scene/Clock.h"
#include "platform/ui/UiSystem.h"

namespace Platform {
namespace {

// Rates of exponential decay, a second.
constexpr float Friction = 3;
constexpr float SpringBack = 14;
constexpr float OvershootFriction = 30;
constexpr float VelocitySmoothing = 30;

constexpr float RestingSpeed = 20;     // pixels a second
constexpr float ReadableSpeed = 150;   // likewise
constexpr float OvershootDrag = 0.35f; // how much of a finger's travel counts beyond the ends
constexpr float ThumbWidth = 8;

float Decay(float rate) {
    // The part that is left after this frame. Being exponential, it comes to the same over two
    // short frames as over one long one.
    return std::exp(-rate * Clock::DeltaTime());
}

} // namespace

float ScrollView::Range() const {
    return content ? std::max(content->LaidOutSize()[direction] - Frame().LaidOutSize()[direction], 0.0f) : 0;
}

float ScrollView::NormalizedPosition() const {
    // The vertical ends are swapped because 0 is the bottom: with a range of 400, an offset of 100
    // gives 0.75.
    return direction == Vertical ? InverseLerp(Range(), 0, _offset) : InverseLerp(0, Range(), _offset);
}

void ScrollView::SetNormalizedPosition(float position) {
    // Range reads laid-out sizes, which would be out of date without this.
    UiSystem::Get().Refresh();
    _offset = Range() * Clamp01(direction == Vertical ? 1 - position : position);
    _velocity = 0;
}

void ScrollView::ScrollBy(float distance) {
    _offset = std::clamp(_offset + distance, 0.0f, Range());
    _velocity = 0;
}

bool ScrollView::IsGliding() const {
    return !IsPressed() && std::abs(_velocity) > ReadableSpeed;
}

void ScrollView::OnDrag(const Touch& touch) {
    if (!CanScroll() || touch.deltaTime <= 0)
        return;
    // Content follows the finger: moving up or left brings later content into view and raises the
    // offset.
    const float travel = direction == Vertical ? touch.deltaPosition.y : -touch.deltaPosition.x;
    _offset += Overshoot() == 0 ? travel : travel * OvershootDrag;
    // In a frame of 1/60 second the old velocity keeps about 61 percent of its weight, which evens
    // out jerky input.
    _velocity = Lerp(travel / touch.deltaTime, _velocity, Decay(VelocitySmoothing));
}

void ScrollView::OnRelease(const Touch& touch) {
    // A release without movement is skipped, as a travel of zero would weaken the glide.
    if (touch.deltaPosition != Vec2())
        OnDrag(touch);
}

void ScrollView::Update() {
    if (IsPressed())
        return;
    _offset += _velocity * Clock::DeltaTime();
    const float overshoot = Overshoot();
    _velocity =
        std::abs(_velocity) < RestingSpeed ? 0 : _velocity * Decay(overshoot == 0 ? Friction : OvershootFriction);
    // The last bit under a pixel goes at once; a decay alone would not quite get there.
    _offset -= std::abs(overshoot) < 1 ? overshoot : overshoot * (1 - Decay(SpringBack));
}

void ScrollView::Describe(UiNode& node) {
    Control::Describe(node);
    node.own.clipsChildren = true;
    if (!content)
        return;
    content->anchor = direction == Vertical ? Anchors::TopEdge : Anchor{{0, 0}, {0, 1}};
    content->anchoredPosition = direction == Vertical ? Vec2(0, _offset) : Vec2(-_offset, 0);
}

void ScrollView::Draw(DrawList& list, const UiNode& node) {
    if (!CanScroll())
        return;
    const float view = node.size[direction];
    // A view of 400 on content of 800 gets a thumb of 200.
    const float length = view * view / (view + Range());
    const float start = (view - length) * NormalizedPosition();
    const Rect thumb = direction == Vertical ? Rect{{node.size.x - ThumbWidth, start}, {node.size.x, start + length}}
                                             : Rect{{start, 0}, {start + length, ThumbWidth}};
    list.Fill(thumb, thumbColor * node.inherited.tint, node.toScreen);
}

} // namespace Platform
