/*
 * Carries out event rows by name and decides when a showdown is over. Event_StartTime zeroes the
 * count and starts counting created enemies, and Event_StopTime then pauses the timetable. From
 * there two ways lead to EndEvent: a kill that brings the count to 0 or below, or a watch that
 * looks each frame for an empty field. Whichever comes first resumes the timetable.
 */
#include "enemies/waves/EventSpawnerService.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/PlayerManager.h"
#include "companion/banter/BanterService.h"
#include "core/OrrowinLogger.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyEvents.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/waves/FieldEffects.h"
#include "enemies/waves/WaveTimetable.h"
#include "flow/GameEvents.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr float WarningShakeStrength = 0.1f, WarningShakeDuration = 2.5f;

// Banter rows are dropped without a word when the player manager has predefined banters switched
// off.
void Banter(const EnemyWave& wave) {
    if (PlayerManager::Instance()->UsePredefinedBanters())
        Services::Get<BanterService>().DisplayBanter(wave.Duration, wave.Description, /*llm=*/wave.ExtraMode == "LLM");
}

} // namespace

// Both handlers are bound to this object, so each registration here needs its counterpart in
// Postprocess.
void EventSpawnerService::Preprocess() {
    EnemyEvents::OnEnemyCreated.Register<&EventSpawnerService::EnemyCreated>(this);
    EnemyEvents::OnEnemyDeath.Register<&EventSpawnerService::EnemyDeath>(this);
}

void EventSpawnerService::Postprocess() {
    EnemyEvents::OnEnemyCreated.Unregister<&EventSpawnerService::EnemyCreated>(this);
    EnemyEvents::OnEnemyDeath.Unregister<&EventSpawnerService::EnemyDeath>(this);
}

void EventSpawnerService::Reset() {
    _eventStarted = false;
    _numEnemiesSpawnedDuringEvent = 0;
    // A watch left running from the last run would otherwise end an event in the next one.
    _watch.Stop();
}

void EventSpawnerService::SpawnEvent(const EnemyWave& wave) {
    const std::string& name = wave.Name;
    // Returns before the log at the end, so banter rows leave no state line, just as unknown names
    // don't.
    if (name == "Event_Banter")
        return Banter(wave);

    if (name == "Event_StartTime")
        StartEvent(wave);
    else if (name == "Event_KillAll")
        EnemyManager::Instance()->DeSpawnAllEnemies();
    else if (name == "Event_FireCircle")
        OnSpawnFireCircle();
    else if (name == "Event_Warning")
        OnSpawnWarning(wave);
    else if (name == "Event_StopTime")
        StopTime();
    else if (name == "Event_RemoveFireCircle")
        RemoveFireCircle();
    else
        return;
    LogState(name == "Event_StartTime" ? "Event_Start" : name, wave);
}

void EventSpawnerService::OnSpawnFireCircle() {
    const Vec3 player = PlayerManager::Instance()->Transform().Position();
    _ringOfFire = FieldEffects::Place(VFXType::RingOfFire, player);
    _spawnEffect = FieldEffects::Place(VFXType::BossSpawn, player + FieldEffects::BossOffset);
}

void EventSpawnerService::RemoveFireCircle() {
    // Each reference is emptied before its object is destroyed, so a second call, or one with no
    // ring placed, does nothing.
    for (Ref<SceneObject>* effect : {&_ringOfFire, &_spawnEffect})
        if (SceneObject* object = std::exchange(*effect, nullptr))
            Destroy(*object);
}

void EventSpawnerService::OnSpawnWarning(const EnemyWave& wave) {
    EnemyEvents::OnWarningStart.Invoke(&wave);
    FieldEffects::StartBossWarning();
    CameraManager::Instance()->StartShaking(WarningShakeStrength, WarningShakeDuration);
    // The row's Duration sets only how long the banner stays; the shake keeps its own fixed
    // length.
    Tweens::DelayedCall(EnemyManager::Instance(), wave.Duration, FieldEffects::EndBossWarning);
}

void EventSpawnerService::StartEvent(const EnemyWave& wave) {
    _numEnemiesSpawnedDuringEvent = 0;
    _eventStarted = true;
    GameEvents::OnGameEventStart.Invoke(wave.Description);
}

void EventSpawnerService::StopTime() {
    Services::Get<WaveTimetable>().Pause();
    // Stopping the earlier watch first keeps a repeated Event_StopTime from leaving two of them
    // running.
    _watch.Stop();
    _watch = EnemyManager::Instance()->StartTask(EndWhenNobodyIsLeft());
}

// Enemies that despawn or die of age are no kills, so the count alone could keep the clock stopped for good.
Task<> EventSpawnerService::EndWhenNobodyIsLeft() {
    const EnemyManager& manager = *EnemyManager::Instance();
    const EnemySpawnerService& spawner = Services::Get<EnemySpawnerService>();
    // Waits a frame before the first look, so that an empty field at the moment of the pause
    // doesn't end the event at once. A row still between its bursts also keeps the clock stopped.
    do
        co_await NextFrame();
    while (manager.GetActiveEnemiesAmount() > 0 || spawner.IsSpawning());
    EndEvent();
}

void EventSpawnerService::EndEvent() {
    // Reached from a kill, this keeps the watch from ending the same event a second time.
    _watch.Stop();
    Services::Get<WaveTimetable>().Unpause();
    GameEvents::OnGameEventEnd.Invoke("");
    _eventStarted = false;
}

void EventSpawnerService::EnemyCreated(const EnemyWave& wave, Vec3 /*position*/) {
    if (!_eventStarted)
        return;
    ++_numEnemiesSpawnedDuringEvent;
    LogState("EnemyCreated", wave);
}

void EventSpawnerService::EnemyDeath(EnemyBase& enemy, DamageType /*damageType*/, Vec3 /*direction*/) {
    // The count drops with every kill, also outside an event and for enemies that were there
    // before it. With three created and three killed it reaches 0 and the event ends, but only if
    // the timetable is paused; without that check, ordinary kills would end events that never
    // began.
    if (--_numEnemiesSpawnedDuringEvent > 0 || !Services::Get<WaveTimetable>().IsPaused())
        return;
    LogState(" numEnemiesSpawnedDuringEvent <= 0", enemy.Wave());
    EndEvent();
}

void EventSpawnerService::LogState(std::string_view what, const EnemyWave& wave) const {
    OrrowinLogger::Log(fmt::format("{} {} numEnemiesSpawnedDuringEvent {} _eventStarted {}", what, wave.Name,
                                   _numEnemiesSpawnedDuringEvent, _eventStarted ? "True" : "False"));
}

} // namespace Game
