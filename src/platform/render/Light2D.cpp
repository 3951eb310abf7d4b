/*
 * An enabled light is registered twice: as a drawable, for its glow, and with Lighting, which
 * tints other drawables by it. Both use Bounds as the light's reach.
 */
#include "platform/render/Light2D.h"

#include "platform/render/Renderer.h"
#include "platform/render/WorldPainter.h"

namespace Platform {

void Light2D::OnEnable() {
    Drawable::OnEnable();
    Renderer::Get().World().Lights().Add(*this);
}

void Light2D::OnDisable() {
    Drawable::OnDisable();
    Renderer::Get().World().Lights().Remove(*this);
}

Rect Light2D::Bounds(const Affine& localToWorld) const {
    return global || intensity <= 0 ? Nowhere
                                    : Rect::Around(localToWorld.origin, Vec2(2 * radius * Length(localToWorld.x)));
}

// The strength approaches 0.7 without reaching it: intensity 1 gives 0.35, and 3 gives 0.525.
void Light2D::Draw(const DrawContext& context) {
    // Levels off, so that a strong light is bright without burning the ground white.
    const float strength = 0.7f * intensity / (intensity + 1);
    context.list.Draw(Sprite::Glow(), 0, Bounds(context.localToWorld), context.worldToScreen,
                      {.color = color.WithAlpha(color.a * strength), .additive = true});
}

} // namespace Platform
