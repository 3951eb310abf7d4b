/*
 * Gives a power-up its sprite and carries out its effect when it is taken. The magnet runs as a
 * routine on the manager and calls gems in repeatedly, while the other kind strikes all active
 * enemies at once and needs no object that lives on.
 */
#include "combat/pickups/PowerUpController.h"

#include "combat/characters/PlayerManager.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/VFXType.h"
#include "combat/pickups/CollectibleController.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "core/OrrowinLogger.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

constexpr float MagnetSeconds = 3, MagnetInterval = 0.1f;
constexpr float FireworksScale = 10, FireworksSeconds = 3;

} // namespace

void PowerUpController::Initialize(Game::PowerUpType powerUpType) {
    _powerUpType = powerUpType;
    const auto& sprites = CollectibleManager::CollectiblesConfig().PowerUpSprites;
    const auto entry = std::ranges::find(sprites, powerUpType, &PowerUpSprites::powerUpType);
    // The type is already stored here, so a missing entry costs only the picture: the error is
    // logged and the former sprite stays.
    if (entry == sprites.end())
        return OrrowinLogger::LogError("No sprite for the power-up " + EnumName(powerUpType));
    _mySpriteRenderer->SetSprite(entry->sprite);
}

void PowerUpController::Activate() {
    if (_powerUpType == Game::PowerUpType::Magnet) {
        // On the manager, since this object is about to go back to its pool.
        CollectibleManager::Instance()->StartRoutine(MagnetGrab());
    } else {
        KillAll();
    }
}

Routine PowerUpController::MagnetGrab() {
    const TimeService& time = Services::Get<TimeService>();
    std::vector<CollectibleController*> lying; // a copy: a gem underfoot leaves the list at once
    // The first pass runs at once and the next ones about 0.1 seconds apart, some 30 in 3 seconds.
    // The list is read afresh on each pass, so gems dropped meanwhile are drawn in too.
    for (const float end = time.Time() + MagnetSeconds; time.Time() < end;) {
        const auto& active = CollectibleManager::Instance()->ActiveCollectibles();
        lying.assign(active.begin(), active.end());
        for (CollectibleController* collectible : lying)
            if (IsCollectibleGem(collectible->CollectibleType()))
                collectible->GrabWithMagnet();
        co_await WaitForSecondsGameplay(MagnetInterval);
    }
}

void PowerUpController::KillAll() {
    const Vec3 center = PlayerManager::Instance()->Host().Position();
    for (EnemyBase* enemy : EnemyManager::Instance()->GetActiveEnemies())
        enemy->KillEnemy(DamageType::MagicPowerupPlayer, enemy->Pos() - center);
    EffectManager::Instance()->InstantiateEffect(EnumName(VFXType::Fireworks), center, Vec3(FireworksScale),
                                                 /*destroy=*/true, FireworksSeconds);
}

} // namespace Game
