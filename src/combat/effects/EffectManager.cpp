/*
 * Listens to combat events and shows effects by two routes. Hits, heals and named effects are
 * separate objects, from a pool or freshly cloned, which go through Show for place, scale and tint
 * and are handed back or destroyed after a delay. Blood uses shared particle systems, which
 * Splatter moves and replays. Both routes read BloodColor at the moment they show something, so
 * ChangeBloodColor reaches later effects without further work. Apart from this, Update switches
 * the decoration groups by quality level.
 */
#include "combat/effects/EffectManager.h"

#include "combat/characters/PlayerEvents.h"
#include "core/OrrowinLogger.h"
#include "core/assets/Assets.h"
#include "core/settings/Settings.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyEvents.h"
#include "flow/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Vignette.h"
#include "platform/tween/Tweens.h"
#include "services/debug/DebugOptions.h"

namespace Game {

namespace {

constexpr float HitSeconds = 1;
constexpr float HealSeconds = 2;
constexpr Vec3 HealOffset{0, -1, 0}; // at the feet

SceneObject* WarnNotFound(const std::string& name) {
    OrrowinLogger::LogWarning("Effect not found: " + name);
    return nullptr;
}

// After that much game time, or at once when there is none to wait.
void After(SceneObject& effect, float seconds, std::function<void()> action) {
    // With zero or negative seconds the action runs inside this call, so the effect has already
    // been given up when the caller goes on.
    if (seconds > 0)
        Tweens::DelayedCall(effect, seconds, std::move(action), TweenClock::Game);
    else
        action();
}

} // namespace

void EffectManager::Awake() {
    // The events keep this object's pointer, so whatever is registered here must also be
    // unregistered in OnDestroySpecific.
    EnemyEvents::OnEnemyDeath.Register<&EffectManager::OnEnemyDeath>(this);
    EnemyEvents::OnEnemyTakeDamage.Register<&EffectManager::OnEnemyTakeDamage>(this);
    EnemyEvents::OnEnemyBossTakeDamage.Register<&EffectManager::OnEnemyTakeDamage>(this);
    PlayerEvents::OnPlayerGainHealth.Register<&EffectManager::OnGainHealth>(this);
    // Takes the level from the settings before the first effect, replacing the default colour of
    // the field.
    ChangeBloodColor(SoundSettings::BloodLevel());
}

void EffectManager::OnDestroySpecific() {
    EnemyEvents::OnEnemyDeath.Unregister<&EffectManager::OnEnemyDeath>(this);
    EnemyEvents::OnEnemyTakeDamage.Unregister<&EffectManager::OnEnemyTakeDamage>(this);
    EnemyEvents::OnEnemyBossTakeDamage.Unregister<&EffectManager::OnEnemyTakeDamage>(this);
    PlayerEvents::OnPlayerGainHealth.Unregister<&EffectManager::OnGainHealth>(this);
}

void EffectManager::OnEnemyDeath(EnemyBase& enemy, DamageType, Vec3) {
    EmitBloodSplatter(enemy.Host().Position());
}

void EffectManager::OnEnemyTakeDamage(EnemyBase& enemy, int, Vec3 direction) {
    EmitLessBloodSplatter(enemy.Host().Position(), AngleOf(ToVec2(direction)));
}

void EffectManager::OnGainHealth(SceneObject& character, int, bool) {
    PooledObject* heal = _heals.Acquire();
    if (!heal)
        return;
    // As a child of the character, the heal moves along with it for its 2 seconds. HealOffset is
    // in the character's own space, so the world transform turns it into a scene position.
    heal->gameObj->SetParent(&character);
    Show(*heal->gameObj, character.World().Apply(HealOffset), Vec3(1));
    _heals.Get()->Return(heal, HealSeconds);
}

void EffectManager::PlayHit(Vec3 position) {
    PlayImpact(_hits, position);
}

void EffectManager::PlayCriticalHit(Vec3 position) {
    PlayImpact(_criticalHits, position);
}

void EffectManager::PlayImpact(CachedPool& pool, Vec3 position) {
    PooledObject* impact = pool.Acquire();
    if (!impact)
        return;
    Show(*impact->gameObj, position, Vec3(1));
    pool.Get()->Return(impact, HitSeconds);
}

SceneObject* EffectManager::InstantiateEffect(const std::string& effectName, Vec3 position, Vec3 scale, bool destroy,
                                              float destroyAfterSeconds) {
    PooledObject* pooled = PoolManager::Instance()->Instantiate(effectName);
    if (!pooled)
        return WarnNotFound(effectName);
    SceneObject& effect = *pooled->gameObj;
    Show(effect, position, scale);
    if (destroy) {
        if (auto* particles = effect.Get<ParticleSystem>())
            particles->Stop();
        // The name is captured as a copy, since the caller's string may be gone when the delay
        // ends. The entry must go back under the same name that it was taken from.
        After(effect, destroyAfterSeconds,
              [effectName, pooled] { PoolManager::Instance()->Destroy(effectName, pooled); });
    }
    return &effect;
}

SceneObject* EffectManager::InstantiateEffect(const AssetReference<Template>& effect, Vec3 position, Vec3 scale,
                                              bool destroy, float destroyAfterSeconds,
                                              const std::function<void()>& onFinish) {
    SceneObject* clone = Assets::InstantiateAssetReference(effect);
    if (!clone)
        return WarnNotFound(effect.Key());
    Show(*clone, position, scale);
    if (destroy)
        After(*clone, destroyAfterSeconds, [clone] { Destroy(*clone); });
    // Runs within this call, once the clone is shown, and does not wait for the destroy delay.
    if (onFinish)
        onFinish();
    return clone;
}

void EffectManager::Show(SceneObject& effect, Vec3 position, Vec3 scale) const {
    effect.SetPosition(position);
    effect.SetLocalScale(ToVec2(scale));
    ApplyColorToEffect(effect, BloodColor);
    // Activated last, so that place, scale and tint are set before anything reacts to being
    // enabled. A ParticleAutoPlay, for one, starts its system at that moment.
    effect.SetActive(true);
}

// Children keep their own colours.
void EffectManager::ApplyColorToEffect(SceneObject& effect, Color color) {
    if (auto* particles = effect.Get<ParticleSystem>())
        ApplyColorToParticleSystem(*particles, color);
    // Not an alternative to the branch above: an object with both a particle system and a sprite
    // has both tinted.
    if (auto* sprite = effect.Get<SpriteRenderer>())
        sprite->color = color;
}

void EffectManager::ApplyColorToParticleSystem(ParticleSystem& particles, Color color) {
    particles.settings.startColor = color;
}

void EffectManager::EmitBloodSplatter(Vec3 position, float) {
    Splatter(bloodSplatter, position, 0);
}

void EffectManager::EmitLessBloodSplatter(Vec3 position, float rotation) {
    Splatter(lessBloodSplatter, position, rotation);
}

void EffectManager::StartLoopBloodSplatter(Vec3 position) {
    Splatter(loopBloodSplatter, position, 0);
}

void EffectManager::Splatter(ParticleSystem* blood, Vec3 position, float rotation) const {
    // Any one of these is enough to show no blood: an absent system, a fully transparent colour,
    // as level 0 sets, or a blood level of 0 in the GameManager.
    if (!blood || BloodColor.a == 0 || GameManager::Instance()->BloodLevel == 0)
        return;
    SceneObject& emitter = blood->Host();
    emitter.SetActive(true);
    emitter.SetPosition2D(ToVec2(position));
    emitter.SetRotation(rotation);
    // Tinted at every use, so a splatter follows a colour change although the systems are not
    // among those that ChangeBloodColor repaints itself.
    ApplyColorToParticleSystem(*blood, BloodColor);
    blood->Play();
}

void EffectManager::ChangeBloodColor(int level) {
    const Color byLevel[] = {Colors::Clear, BlueBloodColor, GreenBloodColor, RedBloodColor};
    // The bounds are tested before indexing, with a signed size so that a negative level compares
    // correctly. Level 2 picks the third entry, green; -1 or 4 leaves BloodColor alone, and
    // effectMaterials are then repainted in the colour they had.
    if (level >= 0 && level < std::ssize(byLevel))
        BloodColor = byLevel[level];
    UpdateEffectMaterialsColor(BloodColor);
}

void EffectManager::UpdateEffectMaterialsColor(Color color) {
    for (SceneObject* object : effectMaterials)
        ApplyColorToEffect(*object, color);
}

void EffectManager::SetVignetteIntensityColor(Color color, float intensity) {
    // Looked up on first use and kept. While there is no main camera, or none with a vignette
    // below it, the call does nothing and the next one searches again.
    if (!_vignette && Camera::Main())
        _vignette = Camera::Main()->Host().GetInChildren<Vignette>();
    if (!_vignette)
        return;
    _vignette->color = color;
    _vignette->intensity = intensity;
}

void EffectManager::Initialize() {
    // Must come before the first Update that matters, because Update overwrites VFXLevel with
    // whatever the options hold.
    Services::Get<DebugOptions>().VFXLevel.Set(VFXLevel);
}

void EffectManager::Update() {
    VFXLevel = Services::Get<DebugOptions>().VFXLevel.Value();
    UpdateVFXLevels();
}

void EffectManager::UpdateVFXLevels() {
    int level = 0;
    // The level rises before each comparison, so the groups are tested against 1, 2, 3 and 4. A
    // VFXLevel of 2 shows the first two groups and hides the others, and 0 hides all four. This
    // runs every frame, so switching a group's object elsewhere lasts only until the next update.
    for (const Group* group : {&VFXLevel1, &VFXLevel2, &VFXLevel3, &VFXLevel4})
        SetActiveVFX(*group, VFXLevel >= ++level);
}

void EffectManager::SetActiveVFX(const Group& objects, bool active) {
    for (SceneObject* object : objects)
        object->SetActive(active);
}

} // namespace Game
