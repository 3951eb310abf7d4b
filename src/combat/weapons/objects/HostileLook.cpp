/*
 * Swaps a shot between two looks. The Repaint calls record the current sprite or colour as the
 * friendly one, so they must come before the first hostile Show. Show then applies one set to
 * everything recorded, and does nothing if the look is unchanged.
 */
#include "combat/weapons/objects/HostileLook.h"

#include <utility>

#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

void HostileLook::Repaint(SpriteRenderer& renderer, Sprite hostile) {
    _pictures.push_back({renderer, renderer.GetSprite(), hostile});
}

void HostileLook::Repaint(ParticleSystem& trail, Color hostile) {
    _trail = trail;
    _friendlyTrail = trail.settings.startColor;
    _hostileTrail = hostile;
}

void HostileLook::Show(bool isHostile) {
    if (std::exchange(_isHostile, isHostile) == isHostile)
        return;
    for (const Picture& picture : _pictures)
        picture.renderer->SetSprite(isHostile ? picture.hostile : picture.friendly);
    if (_trail)
        _trail->settings.startColor = isHostile ? _hostileTrail : _friendlyTrail;
}

} // namespace Game
