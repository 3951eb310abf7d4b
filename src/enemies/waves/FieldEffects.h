#pragma once

#include "combat/effects/VFXType.h"
#include "core/Prelude.h"

// The staging that event rows and a boss's arrival share.
namespace Game::FieldEffects {

// From the player to where a boss comes up.
inline constexpr Vec3 BossOffset{0, 10, 0};

// It stays until it is destroyed. Null when its template fails to load.
SceneObject* Place(VFXType effect, Vec3 position);

// The banner comes up and the camera draws back.
void StartBossWarning();
// The banner goes, and the camera stays where it has got to.
void EndBossWarning();

} // namespace Game::FieldEffects
