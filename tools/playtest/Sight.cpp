/*
 * Refreshes the bot's picture of the field with each look. One physics query hands the colliders
 * on the screen to SeeThreat or SeePickup; then RecallSupplies adds the remembered supplies, and
 * WatchBoss the boss's place and charge lane. The public fields hold the latest look alone, while
 * _lastThreats, _supplies and _boss carry over to the next. WatchBoss has to follow the loop,
 * because SeeThreat may find the boss there.
 */
#include "playtest/Sight.h"

#include "combat/pickups/CollectibleController.h"
#include "combat/pickups/CollectibleManager.h"
#include "core/Layers.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/bosses/ChargeSpecialAttack.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/waves/EnemyWave.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace Playtest {
namespace {

constexpr float SightRadius = 26, ThreatRadius = 15;
constexpr float FastestBelieved = 40; // anything that moved faster is another thing from the same pool
constexpr float EliteWeight = 2, ShotWeight = 3, BossWeight = 5;

} // namespace

void Sight::Look(Vec2 from) {
    const Rect screen = Camera::Main()->VisibleBounds();
    const float elapsed = static_cast<float>(Clock::Now() - std::exchange(_lastLook, Clock::Now()));
    _lastThreats.swap(threats);
    // Sorted by address so that SeeThreat can find a collider's former entry by binary search.
    std::ranges::sort(_lastThreats, std::less(), &Threat::collider);
    threats.clear();
    pickups.clear();
    nearestEnemy = champion = std::nullopt;

    Physics::OverlapCircleAll(from, SightRadius, {Layers::Enemy, Layers::EnemyShot, Layers::Item}, _inRange);
    for (Collider* collider : _inRange) {
        if (!screen.Overlaps(collider->Bounds()))
            continue;
        if (collider->Host().layer != Layers::Item)
            SeeThreat(*collider, from, elapsed);
        else if (auto* pickup = collider->Host().Get<CollectibleController>())
            SeePickup(*pickup);
    }
    RecallSupplies();
    WatchBoss();
}

void Sight::SeeThreat(Collider& collider, Vec2 from, float elapsed) {
    const Rect bounds = collider.Bounds();
    Threat threat{&collider, bounds.Center(), {}, bounds.Width() / 2, ShotWeight};
    const float distance = Distance(threat.position, from);

    if (EnemyBase* enemy = collider.Host().Get<EnemyBase>()) {
        threat.weight = 1;
        if (auto* boss = enemy->As<EnemyBossController>()) {
            _boss = boss;
            threat.weight = BossWeight;
        } else if (EnemyExtensions::IsElite(enemy->enemyType) || enemy->Wave().IsEliteWave()) {
            champion = threat.position;
            threat.weight = EliteWeight;
        }
        if (!nearestEnemy || distance < Distance(*nearestEnemy, from))
            nearestEnemy = threat.position;
    }
    // An enemy farther off than this is no threat yet, but has already counted for nearestEnemy
    // and champion.
    if (distance > ThreatRadius)
        return;

    const auto known = std::ranges::lower_bound(_lastThreats, &collider, std::less(), &Threat::collider);
    // Without a former entry the velocity stays as it began. With 1/60 s between looks, a shift of
    // 0.5 gives 30 and is believed; a shift of 1 gives 60 and is not.
    if (known != _lastThreats.end() && known->collider == &collider && elapsed > 0)
        if (const Vec2 velocity = (threat.position - known->position) / elapsed; Length(velocity) < FastestBelieved)
            threat.velocity = velocity;
    threats.push_back(threat);
}

// Gems and coins count only while they are seen; anything else is kept once in _supplies and
// reaches pickups through RecallSupplies.
void Sight::SeePickup(CollectibleController& pickup) {
    if (pickup.Is(CollectibleType::GreenGem) || pickup.Is(CollectibleType::BlueGem) || pickup.Is(CollectibleType::Coin))
        pickups.push_back(&pickup);
    else if (std::ranges::count(_supplies, &pickup, &Ref<CollectibleController>::Get) == 0)
        _supplies.emplace_back(pickup);
}

void Sight::RecallSupplies() {
    if (CollectibleController* chest = CollectibleManager::Instance()->GetNearestChest())
        SeePickup(*chest);
    // Comes before the copy below, so that no vanished or disabled supply gets into pickups.
    std::erase_if(_supplies, [](const CollectibleController* supply) {
        return !supply || !supply->Collider2D().IsActiveAndEnabled();
    });
    pickups.insert(pickups.end(), _supplies.begin(), _supplies.end());
}

// Works from the remembered boss, so champion follows it off the screen too and replaces an elite
// found in this look.
void Sight::WatchBoss() {
    lane.reset();
    if (!_boss || _boss->IsDead)
        return;
    champion = _boss->Host().Position2D();
    const auto* charge = _boss->Host().GetInChildren<ChargeSpecialAttack>();
    if (charge && charge->attackLine->IsEnabled())
        lane = {*champion, charge->Target(), ChargeSpecialAttack::AttackRadius};
}

} // namespace Playtest
