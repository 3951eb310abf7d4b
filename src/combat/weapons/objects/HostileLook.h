#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

// Bosses shoot from the same pools as the heroes. This repaints such a shot, so that the player can tell what to dodge.
class HostileLook final : public Component {
public:
    void Repaint(SpriteRenderer& renderer, Sprite hostile);
    void Repaint(ParticleSystem& trail, Color hostile);

    void Show(bool isHostile);

private:
    struct Picture {
        Ref<SpriteRenderer> renderer;
        Sprite friendly, hostile;
    };

    std::vector<Picture> _pictures;
    Ref<ParticleSystem> _trail;
    Color _friendlyTrail, _hostileTrail;
    bool _isHostile = false;
};

} // namespace Game
