/*
 * Switches the debug areas on and off, places each beside the player when enabled, and spawns its
 * collectible when the player steps in.
 */
#include "services/debug/DebugAreas.h"

#include "combat/characters/PlayerManager.h"
#include "combat/pickups/CollectibleManager.h"

namespace Game {

void DebugAreas::Toggle() {
    for (const Ref<SceneObject>& area : {ChestSpawnArea, MagnetSpawnArea, KillAllSpawnArea})
        area->SetActive(!area->IsActive());
}

void DebugSpawnArea::OnEnable() {
    Host().SetPosition2D(PlayerManager::Instance()->Host().Position2D() + offset);
}

void DebugSpawnArea::Update() {
    const PlayerManager* player = PlayerManager::Instance();
    const bool isInside = player && Distance(player->Host().Position2D(), Host().Position2D()) < Radius;
    // Spawns on entry only: standing inside adds nothing more, and the player must be seen outside
    // first. A missing player counts as outside.
    if (isInside && !_isPlayerInside)
        CollectibleManager::Instance()->SpawnCollectible(type, Host().Position(),
                                                         {.powerUpType = powerUpType, .isFromDebug = true});
    _isPlayerInside = isInside;
}

} // namespace Game
