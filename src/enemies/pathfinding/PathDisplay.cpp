/*
 * Draws, on every GUI pass in debug mode, the routes of the active enemies and then a box for the
 * map's spawning limits.
 */
#include "enemies/pathfinding/PathDisplay.h"

#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyMovement.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/world/MapManager.h"
#include "platform/render/Gizmos.h"

namespace Game {

void PathDisplay::OnGUI() {
    if (!Services::Get<EnemySpawnerService>().DebugMode)
        return;
    for (const EnemyBase* enemy : EnemyManager::Instance()->GetActiveEnemies())
        enemy->enemyMovement->Route().DrawGizmos();

    // An X limit that ends at FLT_MAX has no far side to draw.
    if (const MapManager* map = MapManager::Instance(); map && map->LimitSpawningX.y < FLT_MAX) {
        const Vec2 x = map->LimitSpawningX, y = map->LimitSpawningY;
        Gizmos::Box({{x.x, y.x}, {x.y, y.y}}, Colors::Yellow);
    }
}

} // namespace Game
