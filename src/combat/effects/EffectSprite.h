#pragma once

#include "core/Prelude.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

// A sprite that vanishes when its clip has played, where an ordinary one rests on the last frame. An effect can so wait
// unseen for its return to the pool.
class EffectSprite : public SpriteRenderer {
public:
    using SpriteRenderer::SpriteRenderer;

    Rect Bounds(const Affine& localToWorld) const override {
        return Clip() && IsClipFinished() ? Nowhere : SpriteRenderer::Bounds(localToWorld);
    }
};

} // namespace Game
