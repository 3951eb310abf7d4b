#pragma once

#include "core/Prelude.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

// Keeps a figure that matters in sight. It draws the sprite on its object once more, translucent and unlit, over the
// shots and effects: where nothing covers the figure that only brightens it, and elsewhere it shows through. Among
// figures of one rank the lower on the screen is in front; a figure of a higher rank is in front of every one of a
// lower rank, wherever they stand. Numbers stand between the ranks, over a boss and under a hero.
class ShowThrough final : public Drawable {
public:
    static constexpr int HeroRank = 1; // a hero shows through a boss that stands in front of him

    ShowThrough(SpriteRenderer& figure, float opacity, int rank = 0);

    // An order in the layer of the figures that puts a drawing over every figure of a lower rank and under every one of
    // that rank, wherever they stand.
    static int OrderBelowRank(int rank);

    void Advance() override;
    Rect Bounds(const Affine& localToWorld) const override;
    void Draw(const DrawContext& context) override;

private:
    Ref<SpriteRenderer> _figure;
    float _opacity;
    int _rank;
};

} // namespace Game
