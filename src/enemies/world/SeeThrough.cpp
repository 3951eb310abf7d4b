/*
 * Fades a sprite while the player is behind it and restores it afterwards.
 */
#include "enemies/world/SeeThrough.h"

#include "combat/characters/PlayerService.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

constexpr float FadedAlpha = 0.4f;
constexpr float FadeSpeed = 3; // alpha a second

} // namespace

void SeeThrough::Start() {
    _picture = Host().Get<SpriteRenderer>();
    _hidden = _picture->Bounds(_picture->LocalToWorld());
    // Leaves out the foot of the picture, up to one unit above the object's position. The area is
    // measured once, so it does not follow later movement.
    _hidden.min.y = Host().Position().y + 1;
}

void SeeThrough::Update() {
    const Vec2 player(Services::Get<PlayerService>().PlayerPosition.Value());
    float& alpha = _picture->color.a;
    alpha = MoveTowards(alpha, _hidden.Contains(player) ? FadedAlpha : 1.0f, FadeSpeed * Clock::DeltaTime());
}

} // namespace Game
