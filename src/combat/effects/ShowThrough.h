#pragma once

#include "core/Prelude.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

// Keeps a figure that matters in sight. It draws the sprite on its object once more, translucent and unlit, over the
// shots, effects and numbers: where nothing covers the figure that only brightens it, and elsewhere it shows through.
// Among figures of one rank the lower on the screen is in front; a figure of a higher rank is in front of every one of
// a lower rank, wherever they stand.
class ShowThrough final : public Drawable {
public:
    ShowThrough(SpriteRenderer& figure, float opacity, int rank = 0);

    void Advance() override;
    Rect Bounds(const Affine& localToWorld) const override;
    void Draw(const DrawContext& context) override;

private:
    Ref<SpriteRenderer> _figure;
    float _opacity;
    int _rank;
};

} // namespace Game
