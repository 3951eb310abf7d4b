#include <map>

#include "app/AssetCatalog.h"
#include "app/templates/EffectTemplates.h"
#include "combat/characters/PlayerEvents.h"
#include "combat/effects/DamageDisplayManager.h"
#include "combat/effects/DamageText.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/SpriteFlash.h"
#include "core/assets/AddressableAssetsCatalogManager.h"
#include "core/pools/PoolItem.h"
#include "core/time/TimeService.h"
#include "flow/GameManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "services/debug/DebugOptions.h"
#include "support/OutsideWorldTest.h"

namespace Game {
namespace {

// The real effects and their pools, with nothing else to set them off.
class EffectsTest : public OutsideWorldTest {
protected:
    void SetUp() override {
        Instantiate("Scene", nullptr, [](SceneObject& root) {
            root.Add<AddressableAssetsCatalogManager>(AssetCatalog());
            root.Add<PoolManager>(EffectPools());
            root.Add<GameManager>().SetEnabled(false);
            AddCombatEffects(root, root.CreateChild("Camera"));
        });
        RunFrames(2);
        ASSERT_TRUE(RunUntil([] { return PoolManager::Instance()->IsReady(); }));
        effects = EffectManager::Instance();
        numbers = FindFirst<DamageDisplayManager>();
        time.FreePause(effects);
        RunFrames();
    }

    static SceneObject* Shown(VFXType type) {
        for (PoolItem* item : FindAll<PoolItem>())
            if (item->PoolItemName() == EnumName(type))
                return &item->Host();
        return nullptr;
    }

    TimeService& time = Services::Get<TimeService>();
    Ref<EffectManager> effects;
    Ref<DamageDisplayManager> numbers;
};

TEST_F(EffectsTest, EffectsGoBackAfterTheirGameTime) {
    SceneObject& hero = CreateObject("Hero");
    effects->PlayHit({});
    PlayerEvents::OnPlayerGainHealth.Invoke(hero, 5, false);
    effects->InstantiateEffect("Fireworks", {}, Vec3(10), /*destroy=*/true, 3);
    EXPECT_EQ(Shown(VFXType::CharacterHeal)->Parent(), &hero);

    time.RequestPause(&hero);
    RunSeconds(5);
    time.FreePause(&hero);
    RunSeconds(0.9f);
    for (VFXType type : {VFXType::Hit, VFXType::CharacterHeal, VFXType::Fireworks}) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_TRUE(Shown(type));
        RunSeconds(0.2f);
        EXPECT_FALSE(Shown(type));
        RunSeconds(0.8f);
    }
    EXPECT_EQ(hero.ChildCount(), 0);
}

TEST_F(EffectsTest, AMissingEffectIsReportedAndCallsNobodyBack) {
    bool finished = false;
    EXPECT_FALSE(effects->InstantiateEffect("Nothing", {}, Vec3(1), false, 0));
    EXPECT_FALSE(
        effects->InstantiateEffect(AssetReference<Template>(), {}, Vec3(1), false, 0, [&] { finished = true; }));
    EXPECT_EQ(console.Count("Effect not found: "), 2);
    EXPECT_FALSE(finished);
}

TEST_F(EffectsTest, TheBloodSettingTintsOrSuppresses) {
    effects->ChangeBloodColor(0);
    effects->EmitBloodSplatter({});
    EXPECT_FALSE(effects->bloodSplatter->IsAlive());

    effects->ChangeBloodColor(2);
    effects->ChangeBloodColor(5);
    effects->PlayHit({});
    effects->EmitBloodSplatter({});
    EXPECT_EQ(Shown(VFXType::Hit)->Get<SpriteRenderer>()->color, effects->GreenBloodColor);
    for (const ParticleSystem* layer : effects->bloodSplatter->Host().GetAllInChildren<ParticleSystem>()) {
        EXPECT_TRUE(layer->IsAlive());
        EXPECT_EQ(layer->settings.startColor, effects->GreenBloodColor);
    }
}

TEST_F(EffectsTest, TheQualityLevelDropsTheGroupsAboveIt) {
    Services::Get<DebugOptions>().VFXLevel.Set(3);
    RunFrames();
    EXPECT_TRUE(effects->VFXLevel3.at(0)->IsActive());
    EXPECT_FALSE(effects->VFXLevel4.at(0)->IsActive());
}

TEST_F(EffectsTest, NumbersGrowWithTheAmountAndLastByTheGamesSpeed) {
    numbers->style = {.gradient = Gradient::Between(Colors::White, Colors::Red),
                      .healingColor = Colors::Green,
                      .rangeMin = 10,
                      .rangeMax = 110,
                      .scaleMin = 1,
                      .scaleMax = 3};
    for (const auto& [amount, scale] : {std::pair{5, 1.0f}, {60, 2.0f}, {500, 3.0f}}) {
        numbers->DisplayDamage({}, amount, {1, 0, 0});
        RunSeconds(0.4f);
        const DamageText* number = FindFirst<DamageText>();
        ASSERT_TRUE(number);
        EXPECT_EQ(number->text->text, std::to_string(amount));
        EXPECT_FLOAT_EQ(number->Host().Scale().x, scale);
        RunSeconds(0.4f);
        ASSERT_FALSE(FindFirst<DamageText>());
    }

    time.TimeFactorAdHoc = 2;
    RunFrames();
    numbers->DisplayHealing({}, 7);
    EXPECT_EQ(FindFirst<DamageText>()->text->color, Colors::Green);
    RunSeconds(0.4f);
    EXPECT_FALSE(FindFirst<DamageText>());

    time.RequestPause(numbers);
    RunFrames();
    numbers->DisplayHealing({}, 7);
    RunFrames(2);
    EXPECT_FALSE(FindFirst<DamageText>());
}

TEST_F(EffectsTest, InAThickFightOrdinaryNumbersGiveWayAndNoneGoesBeyondThePool) {
    numbers->style = {.gradient = Gradient::Between(Colors::White, Colors::Red),
                      .healingColor = Colors::Green,
                      .rangeMin = 0,
                      .rangeMax = 100,
                      .scaleMin = 1,
                      .scaleMax = 2,
                      .lifeMin = 0.5f,
                      .lifeMax = 1.5f,
                      .healingScale = 3,
                      .ordinaryBelow = 0.5f,
                      .crowdLimit = 3,
                      .damageLimit = 6};
    const auto standing = [] {
        std::map<std::string, float> scales;
        for (const DamageText* number : FindAll<DamageText>())
            scales[number->text->text] = number->Host().Scale().x;
        return std::pair{std::ssize(FindAll<DamageText>()), scales};
    };
    for (int hit = 0; hit < 10; ++hit)
        numbers->DisplayDamage({}, 10, {});
    EXPECT_EQ(standing().first, 3);
    numbers->DisplayDamage({}, 90, {});
    numbers->DisplayHealing({}, 5);
    EXPECT_EQ(standing().first, 5);

    // The ordinary ones float for 0.6 of the usual 0.65 s, the big one for 1.4 of it and the heal for 1.5.
    RunSeconds(0.5f);
    const auto [count, scales] = standing();
    EXPECT_EQ(count, 2);
    EXPECT_FLOAT_EQ(scales.at("90"), 1.9f);
    EXPECT_FLOAT_EQ(scales.at("5"), 3);
    RunSeconds(0.5f);
    EXPECT_EQ(standing().first, 0);

    // Big hits leave room for heals, and the pool bounds them all.
    for (int hit = 0; hit < 10; ++hit)
        numbers->DisplayDamage({}, 90, {});
    numbers->DisplayHealing({}, 5);
    EXPECT_EQ(standing().first, 7);
    const IPoolController& pool = *PoolManager::Instance()->GetPool("DamageText");
    const int size = pool.Count();
    for (int heal = 0; heal < 5 * size; ++heal)
        numbers->DisplayHealing({}, 5);
    EXPECT_EQ(standing().first, size);
    EXPECT_EQ(pool.Count(), size);
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

TEST_F(EffectsTest, AFlashRestartsHoldsInAPauseAndEndsWithItsObjectsLife) {
    SceneObject& enemy = CreateObject("Enemy");
    const auto& sprite = enemy.Add<SpriteRenderer>();
    auto& flash = enemy.Add<SpriteFlash>();
    flash.Flash();
    RunSeconds(0.1f);
    EXPECT_NEAR(sprite.flash.a, 0.25f, 0.1f);

    flash.Flash();
    time.RequestPause(&enemy);
    RunSeconds(1);
    EXPECT_GT(sprite.flash.a, 0.8f);
    time.FreePause(&enemy);
    RunSeconds(0.25f);
    EXPECT_EQ(sprite.flash.a, 0);

    flash.Flash();
    enemy.SetActive(false);
    enemy.SetActive(true);
    RunFrames();
    EXPECT_EQ(sprite.flash.a, 0);
}

} // namespace
} // namespace Game
