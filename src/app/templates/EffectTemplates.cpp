/*
 * Supplies everything that config/effects.json describes: flashes, single effects, templates,
 * pools and the scene's effect manager. The EffectLibrary service loads the file in Preprocess and
 * the rest reads it through Effects(), so that step must come first. AddEffect builds a recipe
 * straight into the scene, while the templates and pools carry builders to be run later.
 */
#include "app/templates/EffectTemplates.h"

#include <map>

#include "app/templates/EffectRecipe.h"
#include "combat/effects/DamageDisplayManager.h"
#include "combat/effects/DamageText.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/ScriptableVFXConfig.h"
#include "core/pools/PoolData.h"
#include "core/pools/PoolItem.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldText.h"
#include "platform/storage/Files.h"

namespace Game {

namespace {

// The counts of a stack-based pool.
struct PoolSize {
    int InitialElementCount = 0;
    int MinReadyElementCount = 0;
    int ExtendCount = 0;

    JSON_FIELDS(InitialElementCount, MinReadyElementCount, ExtendCount)
};

struct EffectsFile {
    Color blueBlood, greenBlood, redBlood;
    DamageDisplayStyle numberStyle;
    DamageTextMotion numberMotion;
    PoolSize numberPool;
    FlashRecipe hurtFlash, enemyFlash, bossFlash;
    // By effect name. A name that is also a VFXType gets a template as well; the others can be
    // reached only through AddEffect.
    std::map<std::string, EffectRecipe> recipes;

    JSON_FIELDS(blueBlood, greenBlood, redBlood, numberStyle, numberMotion, numberPool, hurtFlash, enemyFlash,
                bossFlash, recipes)
};

// Reads the file once in a launch.
class EffectLibrary : public Service {
public:
    EffectsFile file;

    void Preprocess() override { file = Files::LoadContent<EffectsFile>("config/effects.json"); }
};

// Refers to the service's own copy, as do the flash getters below, so the references last only as
// long as the service does.
const EffectsFile& Effects() {
    return Services::Get<EffectLibrary>().file;
}

// The builder captures the recipe by value, so the template does not depend on the library's map
// when it is run later.
Template EffectTemplate(VFXType type, const EffectRecipe& recipe) {
    return {EnumName(type), [type, recipe](SceneObject& effect) {
                effect.Add<PoolItem>(type);
                recipe.BuildOn(effect);
            }};
}

// The pool item is given the address of the DamageText beside it, and both belong to the same
// object.
void BuildDamageText(SceneObject& object) {
    auto& number = object.Add<DamageText>();
    number.text = object.Add<WorldText>();
    number.motion = Effects().numberMotion;
    object.Add<PoolItem>(PoolItemType::DamageText, &number);
}

// Hidden until it is first played. All its layers wear the blood colour.
ParticleSystem* AddSplatter(EffectManager& manager, const std::string& name) {
    SceneObject& splatter = AddEffect(manager.Host(), name);
    splatter.SetActive(false);
    // These are the recipe's parts on children. The tinted part is on the splatter itself and so
    // is not among them.
    for (SceneObject& layer : splatter.Children())
        manager.effectMaterials.emplace_back(layer);
    // The particle system is looked up on the splatter's own object, where only the recipe's
    // tinted part is built. A splatter's recipe therefore needs a tinted part with particles.
    return splatter.Get<ParticleSystem>();
}

} // namespace

const FlashRecipe& HurtFlash() {
    return Effects().hurtFlash;
}

const FlashRecipe& EnemyHitFlash() {
    return Effects().enemyFlash;
}

const FlashRecipe& BossHitFlash() {
    return Effects().bossFlash;
}

SceneObject& AddEffect(SceneObject& parent, const std::string& name) {
    const auto recipe = Effects().recipes.find(name);
    if (recipe == Effects().recipes.end())
        throw std::invalid_argument("config/effects.json has no recipe for " + name);
    // The builder captures by reference, which relies on Instantiate running it before it returns.
    return Instantiate(name, &parent, [&](SceneObject& effect) { recipe->second.BuildOn(effect); });
}

// Recipes whose names are not a VFXType are passed over without an error, since they are meant for
// AddEffect.
void AddEffectTemplates(ScriptableVFXConfig& config) {
    for (const auto& [name, recipe] : Effects().recipes)
        if (const std::optional<VFXType> type = ParseEnum<VFXType>(name))
            config.VFXAssets[*type] = EffectTemplate(*type, recipe);
}

// The pool of numbers comes first, with all three of its counts from the file. An effect with a
// poolSize of 0 gets no pool here, although AddEffectTemplates still gives it a template.
std::vector<PoolData> EffectPools() {
    const PoolSize& numbers = Effects().numberPool;
    std::vector<PoolData> pools{{.AssetReference = Template{"DamageText", BuildDamageText},
                                 .InitialElementCount = numbers.InitialElementCount,
                                 .MinReadyElementCount = numbers.MinReadyElementCount,
                                 .ExtendCount = numbers.ExtendCount}};
    for (const auto& [name, recipe] : Effects().recipes)
        if (const std::optional<VFXType> type = ParseEnum<VFXType>(name); type && recipe.poolSize > 0)
            pools.push_back({EffectTemplate(*type, recipe), recipe.poolSize});
    return pools;
}

void AddCombatEffects(SceneObject& root, SceneObject& camera) {
    SceneObject& object = root.CreateChild("Effects");
    object.Add<DamageDisplayManager>().style = Effects().numberStyle;

    auto& manager = object.Add<EffectManager>();
    manager.BlueBloodColor = Effects().blueBlood;
    manager.GreenBloodColor = Effects().greenBlood;
    manager.RedBloodColor = Effects().redBlood;
    // AddSplatter also appends to the manager's effectMaterials, so these calls fix the order
    // there: first the layers of KillBlood, then those of HurtBlood and BossBlood.
    manager.bloodSplatter = AddSplatter(manager, "KillBlood");
    manager.lessBloodSplatter = AddSplatter(manager, "HurtBlood");
    manager.loopBloodSplatter = AddSplatter(manager, "BossBlood");
    manager.VFXLevel3 = {AddEffect(camera, "DriftingDust")};
    manager.VFXLevel4 = {AddEffect(camera, "DriftingEmbers")};
}

} // namespace Game
