#pragma once

#include "platform/tween/Tweens.h"

namespace Platform {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

// Tweens of interface components. The component is the owner, and the start value is read when the delay is over.
namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween FillAmount(Image& image, float to, float duration);
Tween Value(Slider& slider, float to, float duration);
// Both sizes must be numbers, not Fit.
Tween Size(RectTransform& rect, Vec2 to, float duration);
Tween Flexible(RectTransform& rect, float to, float duration);

} // namespace Tweens
} // namespace Platform
