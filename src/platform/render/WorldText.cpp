/*
 * Draws a string through Font under the object's transform. Bounds allows one em per byte of text
 * plus one in each direction: `ab` at size 2 reaches 6 units before scaling.
 */
#include "platform/render/WorldText.h"

namespace Platform {

// Generous, which is cheaper than measuring.
Rect WorldText::Bounds(const Affine& localToWorld) const {
    const float reach = size * static_cast<float>(text.size() + 1);
    return color.a > 0 ? localToWorld.Bounds({Vec2(-reach), Vec2(reach)}) : Nowhere;
}

void WorldText::Draw(const DrawContext& context) {
    Font::Get(weight).Draw(context.list, text, {}, {size, color, outline * size, outlineColor, anchor},
                           context.LocalToScreen());
}

} // namespace Platform
