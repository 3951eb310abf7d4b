// The enemy manager's questions about where enemies are.

#include "combat/camera/CameraManager.h"
#include "core/Layers.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyManager.h"
#include "enemies/ScriptableEnemyConfig.h"
#include "enemies/bosses/EnemyBossController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace Game {
namespace {

// Good until the next call.
const std::vector<Collider*>& EnemyCollidersWithin(Vec3 position, float radius) {
    // All the queries below share this one buffer, so a loop over the result must not run another
    // of them.
    static std::vector<Collider*> found;
    Physics::OverlapCircleAll(ToVec2(position), radius, Layers::Enemy, found);
    return found;
}

std::vector<Vec3> NearestFirst(std::vector<Vec3> positions, Vec3 origin) {
    // Squared distances sort in the same order as distances and spare the square root.
    std::ranges::sort(positions, {}, [origin](Vec3 position) { return SqrLength(position - origin); });
    return positions;
}

} // namespace

const std::vector<Ref<SceneObject>>& EnemyManager::GetVisibleEnemies(Vec3 position, float radius) {
    const TimeService& time = Services::Get<TimeService>();
    // A check time of 0 means that there is no list yet. A list made at 10.0 s serves until just
    // before 10.5 s, but an empty one is not kept: the next call searches again.
    const bool isFresh = _lastTimeCheckedVisibleEnemies > 0 && time.LevelTime() > 0 &&
                         time.Time() < _lastTimeCheckedVisibleEnemies + CheckVisibleEnemiesInterval;
    if (isFresh && !_visibleEnemies.empty()) {
        // Enemies may vanish or be switched off while the list is in use. GetEnemiesDistanceSorted
        // reads each entry without a null check, so they have to go first.
        std::erase_if(_visibleEnemies,
                      [](const SceneObject* enemy) { return !enemy || !enemy->IsActiveInHierarchy(); });
        return _visibleEnemies;
    }

    _visibleEnemies.clear();
    _lastTimeCheckedVisibleEnemies = time.Time();
    const View view = CameraManager::Instance()->mainCamera->GetView();
    // Turns the percentages into viewport fractions: margins of 2, 10 and 10 give a rectangle from
    // (0.02, 0.10) to (0.98, 0.90).
    const Rect inside{Vec2(BorderPercentageX, BorderPercentageBottom) / 100.0f,
                      1.0f - Vec2(BorderPercentageX, BorderPercentageTop) / 100.0f};
    for (const Collider* collider : EnemyCollidersWithin(position, radius)) {
        const Vec3 point = view.WorldToViewport(collider->Host().Position());
        // A point behind the camera can still project into the rectangle, hence the test of its
        // depth.
        if (point.z > 0 && inside.Contains(ToVec2(point)))
            _visibleEnemies.emplace_back(collider->Host());
    }
    return _visibleEnemies;
}

void EnemyManager::CleaVisibleEnemiesVariables() {
    _visibleEnemies.clear();
    _lastTimeCheckedVisibleEnemies = 0;
}

std::vector<Vec3> EnemyManager::GetEnemiesDistanceSorted(Vec3 origin, float searchRadius) {
    std::vector<Vec3> positions;
    for (const SceneObject* enemy : GetVisibleEnemies(origin, searchRadius))
        positions.push_back(enemy->Position());
    return NearestFirst(std::move(positions), origin);
}

std::vector<Vec3> EnemyManager::GetEnemiesBossDistanceSorted(Vec3 origin, float searchRadius) const {
    // Searches anew at each call and, unlike GetEnemiesDistanceSorted, also finds bosses that are
    // off screen.
    return NearestFirst(GetBossPosition(origin, searchRadius), origin);
}

std::vector<Vec3> EnemyManager::GetBossPosition(Vec3 position, float radius) const {
    std::vector<Vec3> positions;
    for (const Collider* collider : EnemyCollidersWithin(position, radius))
        if (collider->Host().Get<EnemyBossController>())
            positions.push_back(collider->Host().Position());
    return positions;
}

std::vector<EnemyController*> EnemyManager::GetColliders(Vec3 position, float radius) const {
    std::vector<EnemyController*> enemies;
    for (const Collider* collider : EnemyCollidersWithin(position, radius))
        if (auto* enemy = collider->Host().Get<EnemyController>())
            enemies.push_back(enemy);
    return enemies;
}

Vec3 EnemyManager::GetRandomPositionOnRadius(const SceneObject& target, float spawnRadius) const {
    const float radius = spawnRadius > 0 ? spawnRadius : Config().SpawnRadius;
    return target.Position() + ToVec3(Random::Generator().OnUnitCircle() * radius);
}

std::span<const SafeAreaInfo> EnemyManager::CalculateSafeAreaBySections(Vec3 position, float radius) {
    // The sectors are a member that is used again by each call, so the old counts must go. The
    // closest distance starts at the radius, which is what a sector without enemies reports.
    ClearSafeAreaInfos(radius);
    for (const EnemyController* enemy : GetColliders(position, radius)) {
        const Vec2 way = ToVec2(enemy->Pos() - position);
        // The added full turn keeps the index from going negative, and the remainder takes it off
        // again. An angle of -90 gives 0.75 turns and sector 3; 90 gives 1.25 turns, then 5, and
        // so sector 1.
        const float turns = (AngleOf(way) + 360) / 360;
        SafeAreaInfo& sector = _safeAreaInfos[ToInt(turns * SafeAreaSections) % SafeAreaSections];
        sector.closestDistance = std::min(sector.closestDistance, Length(way));
        ++sector.enemyAmount;
    }
    // The span looks into the member array, so the next call changes what an earlier caller still
    // holds.
    return _safeAreaInfos;
}

void EnemyManager::ClearSafeAreaInfos(float radius) {
    _safeAreaInfos.fill({.enemyAmount = 0, .closestDistance = radius, .radius = radius});
}

} // namespace Game
