/*
 * Takes a pick-up from its spawn to its reward. Initialize fills it; a touch or the magnet then
 * starts its way to OnFlyToPlayerFinished, where the event, the reward and the return to the pool
 * follow one another. Chests get there by the callback given to their controller, crates after a
 * delay, the rest by flying. The collider's enabled state is the shared mark that it can still be
 * taken: touch and magnet test it, and whatever takes the pick-up switches it off first.
 */
#include "combat/pickups/CollectibleController.h"

#include "combat/characters/PlayerManager.h"
#include "combat/pickups/ChestController.h"
#include "combat/pickups/CollectibleEvents.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/pickups/CrateController.h"
#include "combat/pickups/PowerUpController.h"
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "core/OrrowinLogger.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/helpers/TransitionFunctions.h"
#include "core/time/TimeService.h"
#include "enemies/pathfinding/MovementManager.h"
#include "flow/meta/SpireManager.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

using Type = CollectibleType;

constexpr float CrateRemovalDelay = 2; // seconds
constexpr float MagnetRampSeconds = 2;
constexpr float MagnetArrivalDistance = 0.1f;
constexpr float ObstacleProbeRadius = 0.1f;
constexpr float ObstacleSlideSeconds = 1;
constexpr float PopSeconds = 0.34f, PopHeight = 0.8f;

bool IsPaused() {
    return Services::Get<TimeService>().IsPaused.Value();
}

int HealBonus() {
    const SpireManager* spire = SpireManager::Instance();
    return spire ? ToInt(spire->spireData.heal.accumValue) : 0;
}

} // namespace

Collider& CollectibleController::Collider2D() const {
    return *_collider2D;
}

void CollectibleController::Awake() {
    _collider2D = Host().Get<Collider>();
    // Worked out once and not renewed by Initialize, so a pooled object has to stay the kind it
    // was built as. Gems come out false and are taken as soon as their trigger is touched.
    _ignorePortableVortex = IsChest() || IsCrate() || CollectibleManager::IsNeedsToBeInCrate(_collectibleType);
}

void CollectibleController::Initialize(Type collectibleType, int value, std::optional<PowerUpType> powerUpType,
                                       std::optional<ChestType> chestType, bool isCrate, bool isDrop) {
    _value = value;
    if (collectibleType == Type::Chest && chestType) {
        _collectibleType = Type::Chest;
        chestController->Initialize(*chestType, isDrop);
    } else if (isCrate) {
        if (!CollectibleManager::IsNeedsToBeInCrate(collectibleType))
            return OrrowinLogger::LogWarning("Crate can only contain Coin, Health, PowerUp");
        _collectibleType = Type::Crate;
        crateController->Initialize(collectibleType, value, powerUpType);
    } else {
        _collectibleType = collectibleType;
        if (powerUpType)
            powerUpController->Initialize(*powerUpType);
    }
}

void CollectibleController::PopIn() {
    // A pooled object may still have the scale and height of its last use, so both are set before
    // the tweens start. It rises for 0.17 s and the yoyo brings it down in another 0.17 s.
    _look->SetLocalScale(0.2f);
    _look->SetLocalPosition({});
    Tweens::Scale(*_look, 1, PopSeconds).SetEase(Ease::OutBack);
    Tweens::MoveLocalY(*_look, PopHeight, PopSeconds / 2).SetLoops(2, LoopType::Yoyo);
}

void CollectibleController::LeaveObstacles() {
    const MovementManager* movement = MovementManager::Instance();
    if (movement && Physics::OverlapCircle(Host().Position2D(), ObstacleProbeRadius, movement->ObstaclesLayerMask()))
        StartRoutine(SlideToWalkablePosition());
}

Task<> CollectibleController::SlideToWalkablePosition() {
    const Vec3 walkable = co_await MovementManager::Instance()->GetClosestWalkablePositionAsync(Host().Position());
    // The routine ends as soon as the tween starts, so stopping routines would not halt the
    // movement. The handle is kept for LiftOff to kill.
    _slide = Tweens::Move(Host(), walkable, ObstacleSlideSeconds).SetEase(Ease::OutQuart);
}

void CollectibleController::OnTriggerStay(Collider& other) {
    // Both characters may touch it in one step.
    if (!_collider2D->IsEnabled())
        return;
    // Squares are compared, so the limit of 1.5 becomes 2.25. The test is repeated while the
    // contact lasts: a chest touched from 3 units away opens once the character has come nearer.
    const float sqrDistance = SqrLength(other.Host().Position2D() - Host().Position2D());
    if (!_ignorePortableVortex || sqrDistance <= ChestPlayerMinDistance * ChestPlayerMinDistance)
        Collect(other.Host());
}

// A chest refused here keeps its collider on, so OnTriggerStay asks again and it opens once play
// goes on. The target matters just to what flies.
void CollectibleController::Collect(SceneObject& target) {
    const auto arrive = [this] { OnFlyToPlayerFinished(); };
    if (IsChest()) {
        // Its wheel would spin behind that of a chest touched in the same step, or behind the offer to revive.
        if (IsPaused() || PlayerManager::Instance()->PlayerIsDeath())
            return;
        _collider2D->SetEnabled(false);
        chestController->OpenChest(arrive);
    } else if (IsCrate()) {
        if (crateController->IsOpened())
            return;
        _collider2D->SetEnabled(false);
        crateController->OpenCrate();
        Tweens::DelayedCall(this, CrateRemovalDelay, arrive, TweenClock::Game);
    } else {
        Pickup(target);
    }
}

void CollectibleController::Pickup(SceneObject& target) {
    LiftOff();
    StartRoutine(FlyToPlayer(target));
}

void CollectibleController::GrabWithMagnet() {
    // The collider is also off during the activation delay of a fresh spawn, so the magnet passes
    // over it until then.
    if (!_collider2D->IsEnabled())
        return;
    LiftOff();
    StartRoutine(LinearMoveToPlayer());
}

// Has to come before a flight is started, or it would stop that too. A slide out of an obstacle
// may still be waiting for its path or already be running as a tween; StopAllRoutines ends the
// first, Kill the second.
void CollectibleController::LiftOff() {
    _collider2D->SetEnabled(false);
    StopAllRoutines();
    _slide.Kill();
}

Routine CollectibleController::FlyToPlayer(Ref<SceneObject> target) {
    const ScriptableCollectiblesConfig& config = CollectibleManager::CollectiblesConfig();
    const Routine flight =
        TransitionFunctions::Move(Host(), target, 0, config.FlyToPlayerTime, config.FlyToPlayerCurve);
    co_await flight;
    co_await ArriveInPlay();
}

Routine CollectibleController::LinearMoveToPlayer() {
    const Ref<SceneObject> player = PlayerManager::Instance()->Host();
    const TimeService& time = Services::Get<TimeService>();
    const float topSpeed = CollectibleManager::CollectiblesConfig().FlyToPlayerMagnetSpeed;
    const auto hasArrived = [&] {
        return Distance(Host().Position2D(), player->Position2D()) <= MagnetArrivalDistance;
    };

    // Arrival is tested straight after the move: by the next frame a walking player is out of reach again.
    for (float elapsed = 0; !hasArrived();) {
        co_await NextFrame();
        elapsed += time.DeltaTime();
        // Speed grows evenly for two seconds, then holds. With a top speed of 20, half a second
        // gives 20 * 0.25 = 5 units a second.
        const float speed = topSpeed * Clamp01(elapsed / MagnetRampSeconds);
        Host().SetPosition2D(MoveTowards(Host().Position2D(), player->Position2D(), speed * time.DeltaTime()));
    }
    co_await ArriveInPlay();
}

// A gem that lands as the game stops waits, or it could raise a level behind another level-up or a chest.
Routine CollectibleController::ArriveInPlay() {
    while (IsPaused())
        co_await NextFrame();
    OnFlyToPlayerFinished();
}

void CollectibleController::OnFlyToPlayerFinished() {
    // Listeners hear of it while type and value still stand. The return to the pool comes last,
    // because the object may then be handed out with new contents.
    CollectibleEvents::OnCollectiblePickup.Invoke(_collectibleType, _value);
    GiveReward();
    CollectibleManager::Instance()->DestroyCollectible(*this, pooledObject);
}

void CollectibleController::GiveReward() {
    CollectibleManager& manager = *CollectibleManager::Instance();
    PlayerManager& player = *PlayerManager::Instance();
    CollectibleCounters& counters = manager.Counters;
    switch (_collectibleType) {
    case Type::Health:
        ++counters.HealthPickedUp;
        // A value of 20 and a bonus of 5 ask for 25; without a spire the bonus is 0.
        player.IncreaseHealth(_value + HealBonus(), /*showNumber=*/true);
        break;
    case Type::GreenGem:
        ++counters.GreenGemPickedUp;
        player.AddXp(_value);
        manager.PlayGreenGemAudio();
        break;
    case Type::BlueGem:
        ++counters.BlueGemPickedUp;
        player.AddXp(_value);
        manager.PlayBlueGemAudio();
        break;
    case Type::RedGem:
        ++counters.RedGemPickedUp;
        manager.AddRedGemValueToPlayer(_value);
        break;
    case Type::Coin:
        ++counters.CoinPickedUp;
        Services::Get<GameRunCurrencyService>().AddGameRunCurrencyAmount(CurrencyIds::SoftCurrency,
                                                                         static_cast<float>(_value));
        manager.PlayCoinsAudio();
        break;
    case Type::PowerUp:
        ++counters.PowerUpPickedUp;
        powerUpController->Activate();
        break;
    // These two are just counted, as Collect has already passed them to their own controllers.
    case Type::Chest: ++counters.ChestPickedUp; break;
    case Type::Crate: ++counters.CratePickedUp; break;
    case Type::TEMPTYPE:
    case Type::None: break;
    }
}

} // namespace Game
