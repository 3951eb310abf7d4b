#pragma once

#include "core/Prelude.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

// Keeps a figure that matters in sight. It draws the sprite on its object once more, translucent and unlit, over the
// shots, effects and numbers: where nothing covers the figure that only brightens it, and elsewhere it shows through.
class ShowThrough final : public Drawable {
public:
    ShowThrough(SpriteRenderer& figure, float opacity);

    void Advance() override;
    Rect Bounds(const Affine& localToWorld) const override;
    void Draw(const DrawContext& context) override;

private:
    Ref<SpriteRenderer> _figure;
    float _opacity;
};

} // namespace Game
