/*
 * Draws one quarter picture four times, mirrored about the middle of the screen by the signs in
 * `side`. The alpha handed to the colour reaches 1 at an intensity of 0.625.
 */
#include "platform/render/Vignette.h"

#include "platform/render/PaintedPages.h"

namespace Platform {

void Vignette::Draw(const DrawContext& context) {
    const Paint paint{.color = color.WithAlpha(Clamp01(intensity * 1.6f))};
    const Vec2 half = context.list.Size() / 2.0f;
    const Sprite quarter(PaintedPages::Get().vignette);
    for (const Vec2 side : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)})
        context.list.Draw(quarter, 0, DrawList::Whole, Affine::From(half, 0, half * side), paint);
}

} // namespace Platform
