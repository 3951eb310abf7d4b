#pragma once

#include <functional>
#include <string>
#include <vector>

#include "combat/effects/VFXType.h"
#include "core/Prelude.h"
#include "core/Singleton.h"
#include "core/pools/CachedPool.h"
#include "enemies/DamageType.h"
#include "platform/Forward.h"
#include "platform/scene/AssetReference.h"

namespace Game {

class EnemyBase;

// Shows the short-lived effects of combat: hits, heals, blood and whatever is asked for by name, tinted with the blood
// colour of the settings. Their delays run on the game's clock, so a pause holds them.
class EffectManager : public Singleton<EffectManager> {
public:
    using Group = std::vector<Ref<SceneObject>>;

    // Set by the builder. Each splatter is one system, moved and replayed for every event; any may be absent.
    Ref<ParticleSystem> bloodSplatter, lessBloodSplatter, loopBloodSplatter;
    Group effectMaterials; // further objects that always wear the blood colour
    Color GreenBloodColor{0.5f, 0, 0, 1}, RedBloodColor{0.5f, 0, 0, 1}, BlueBloodColor{0.5f, 0, 0, 1};
    Group VFXLevel1, VFXLevel2, VFXLevel3, VFXLevel4; // decoration, shown from that quality level on

    Color BloodColor{0.5f, 0, 0, 1};
    int VFXLevel = 4;

    void PlayHit(Vec3 position);
    void PlayCriticalHit(Vec3 position);

    // From the pool of that name. Null, with a warning, when it has nothing to give.
    SceneObject* InstantiateEffect(const std::string& effectName, Vec3 position, Vec3 scale, bool destroy,
                                   float destroyAfterSeconds);
    // A fresh clone, which without `destroy` is the caller's to destroy. Null, with a warning and no call of onFinish,
    // when the template fails to load.
    SceneObject* InstantiateEffect(const AssetReference<Template>& effect, Vec3 position, Vec3 scale,
                                   bool destroy = false, float destroyAfterSeconds = 0,
                                   const std::function<void()>& onFinish = {});
    static void ApplyColorToEffect(SceneObject& effect, Color color);
    static void ApplyColorToParticleSystem(ParticleSystem& particles, Color color);

    // Rotations are degrees. A kill's splatter goes all round, whatever the rotation.
    void EmitBloodSplatter(Vec3 position, float rotation = 0);
    void EmitLessBloodSplatter(Vec3 position, float rotation);
    void StartLoopBloodSplatter(Vec3 position);
    // 0 is none, 1 blue, 2 green and 3 red; any other level keeps the colour.
    void ChangeBloodColor(int level);
    void UpdateEffectMaterialsColor(Color color);

    void SetVignetteIntensityColor(Color color, float intensity);

    // Publishes the quality level to the debug options, which are read back every frame.
    void Initialize();
    void UpdateVFXLevels();
    static void SetActiveVFX(const Group& objects, bool active);

    void Awake() override;
    void Update() override;

private:
    void OnDestroySpecific() override;
    void OnEnemyDeath(EnemyBase& enemy, DamageType type, Vec3 direction);
    void OnEnemyTakeDamage(EnemyBase& enemy, int damage, Vec3 direction);
    void OnGainHealth(SceneObject& character, int amount, bool showNumber);

    void PlayImpact(CachedPool& pool, Vec3 position);
    void Show(SceneObject& effect, Vec3 position, Vec3 scale) const;
    void Splatter(ParticleSystem* blood, Vec3 position, float rotation) const;

    CachedPool _hits{EnumName(VFXType::Hit)};
    CachedPool _criticalHits{EnumName(VFXType::CriticalHit)};
    CachedPool _heals{EnumName(VFXType::CharacterHeal)};
    Ref<Vignette> _vignette;
};

} // namespace Game
