/*
 * Runs the combat effects and the damage numbers on their real pools, and checks how they look,
 * how long they stay and when they are refused. SetUp builds the scene and waits until the pools
 * are ready. Tests then call EffectManager or DamageDisplayManager directly, or raise
 * OnPlayerGainHealth, which brings a healing effect from the one and, if its last argument is
 * true, a number from the other. What is shown is read from the live objects in the scene, since
 * an object that has gone back to its pool is no longer found there.
 */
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
    // This is SetUp and not a constructor because ASSERT_TRUE has to return from its function. If
    // the pools do not get ready, the test's body is skipped.
    void SetUp() override {
        Instantiate("Scene", nullptr, [](SceneObject& root) {
            root.Add<AddressableAssetsCatalogManager>(AssetCatalog());
            root.Add<PoolManager>(EffectPools());
            // Present but disabled, so that it does not act on its own.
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

    // Returns the first live item of that name, or null if there is none. The tests take null to
    // mean that the effect has gone back to its pool.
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

    // Five seconds outlast all three effects, so one that counted paused time would be gone before
    // the loop.
    time.RequestPause(&hero);
    RunSeconds(5);
    time.FreePause(&hero);
    RunSeconds(0.9f);
    // Ordered by lifetime, 1, 2 and 3 seconds of game time. Each turn checks 0.1 before and 0.1
    // after the end, then runs on to the next: 0.9 and 1.1, 1.9 and 2.1, 2.9 and 3.1.
    for (VFXType type : {VFXType::Hit, VFXType::CharacterHeal, VFXType::Fireworks}) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_TRUE(Shown(type));
        RunSeconds(0.2f);
        EXPECT_FALSE(Shown(type));
        RunSeconds(0.8f);
    }
    // The healing effect hung on the hero, so it has to leave him when it goes back.
    EXPECT_EQ(hero.ChildCount(), 0);
}

TEST_F(EffectsTest, AMissingEffectIsReportedAndCallsNobodyBack) {
    bool finished = false;
    EXPECT_FALSE(effects->InstantiateEffect("Nothing", {}, Vec3(1), false, 0));
    // An empty reference fails as an unknown name does: a message, an empty result and no
    // callback, so a caller cannot count on being called back.
    EXPECT_FALSE(
        effects->InstantiateEffect(AssetReference<Template>(), {}, Vec3(1), false, 0, [&] { finished = true; }));
    EXPECT_EQ(console.Count("Effect not found: "), 2);
    EXPECT_FALSE(finished);
}

TEST_F(EffectsTest, TheBloodSettingTintsOrSuppresses) {
    // Setting 0 suppresses the splatter: the request is made, but no particles come.
    effects->ChangeBloodColor(0);
    effects->EmitBloodSplatter({});
    EXPECT_FALSE(effects->bloodSplatter->IsAlive());

    effects->ChangeBloodColor(2);
    // There is no colour for 5, and the green chosen by 2 stays.
    effects->ChangeBloodColor(5);
    effects->PlayHit({});
    effects->EmitBloodSplatter({});
    EXPECT_EQ(Shown(VFXType::Hit)->Get<SpriteRenderer>()->color, effects->GreenBloodColor);
    // The tint has to reach every particle system under the splatter, not just the topmost.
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

// Where the amount falls between rangeMin and rangeMax picks a damage number's colour, size and drift, and a heal's
// size; a heal keeps its own colour and stands where it was asked for.
TEST_F(EffectsTest, ANumbersLookFollowsWhereItsAmountFallsInTheRange) {
    // t is (amount - rangeMin) / (rangeMax - rangeMin), held between 0 and 1: 60 in 10..110 gives
    // 50 / 100 = 0.5, while 5 gives 0 and 500 gives 1. A range of no width would divide by zero,
    // and gives 0 for amounts on either side of it.
    const struct {
        float rangeMin, rangeMax;
        int amount;
        float t;
    } cases[] = {{10, 110, 60, 0.5f}, {10, 110, 5, 0}, {10, 110, 500, 1}, {50, 50, 500, 0}, {50, 50, 5, 0}};
    const Vec3 at(3, 4, 0);
    for (const auto& [rangeMin, rangeMax, amount, t] : cases) {
        for (const bool isHeal : {false, true}) {
            SCOPED_TRACE(fmt::format("{} in {}..{}{}", amount, rangeMin, rangeMax, isHeal ? ", a heal" : ""));
            // The heal gets a large random offset to show that it ignores it. The damage number
            // gets none, as it would blur the drift measured below.
            numbers->style = {.gradient = Gradient::Between(Colors::White, Colors::Red),
                              .healingColor = Colors::Green,
                              .rangeMin = rangeMin,
                              .rangeMax = rangeMax,
                              .scaleMin = 1,
                              .scaleMax = 3,
                              .momentumMin = 0,
                              .momentumMax = 2,
                              .randomOffset = isHeal ? 5.0f : 0.0f};
            if (isHeal) {
                SceneObject& hero = CreateObject("Hero");
                hero.SetPosition(at);
                PlayerEvents::OnPlayerGainHealth.Invoke(hero, amount, true);
            } else
                numbers->DisplayDamage(at, amount, {1, 0, 0});
            const DamageText* number = FindFirst<DamageText>();
            ASSERT_TRUE(number);
            EXPECT_EQ(number->text->text, std::to_string(amount));
            EXPECT_EQ(number->text->color,
                      isHeal ? Colors::Green : Gradient::Between(Colors::White, Colors::Red).Evaluate(t));
            // Near the end of its float, where the overshoot of its drift has settled.
            RunSeconds(0.95f * (number->motion.floatDelay + number->motion.floatDuration));
            ASSERT_EQ(FindFirst<DamageText>(), number);
            // At t = 0.5 the scale between 1 and 3 is 2, and the drift between 0 and 2 is 1 along
            // x.
            EXPECT_FLOAT_EQ(number->Host().Scale().x, 1 + 2 * t);
            // Only the heal stands still but for its rise.
            EXPECT_NEAR(number->Host().Position().x, at.x + (isHeal ? 0 : 2 * t), 0.05f);
            // Runs past the last twentieth of the float, so that the next case starts with no
            // number in the scene.
            RunSeconds(0.1f);
            ASSERT_FALSE(FindFirst<DamageText>());
        }
    }
    PlayerEvents::OnPlayerGainHealth.Invoke(CreateObject("Hero"), 20, false);
    EXPECT_FALSE(FindFirst<DamageText>());
}

TEST_F(EffectsTest, NumbersFloatByTheGamesSpeedAndVanishInAPause) {
    for (const float factor : {1.0f, 2.0f}) {
        SCOPED_TRACE(factor);
        time.TimeFactorAdHoc = factor;
        RunFrames();
        numbers->DisplayDamage({}, 50, {});
        const DamageText* number = FindFirst<DamageText>();
        ASSERT_TRUE(number);
        // Twice the speed halves the seconds. The checks 0.05 before and after this moment pin the
        // end of the float.
        const float floating = (number->motion.floatDelay + number->motion.floatDuration) / factor;
        RunSeconds(floating - 0.05f);
        EXPECT_TRUE(FindFirst<DamageText>());
        RunSeconds(0.1f);
        EXPECT_FALSE(FindFirst<DamageText>());
    }

    time.RequestPause(numbers);
    RunFrames();
    // Asked for while paused, the number is gone within two frames instead of waiting for the
    // pause to end.
    numbers->DisplayHealing({}, 7);
    RunFrames(2);
    EXPECT_FALSE(FindFirst<DamageText>());
}

// However many stand and whatever they show, a number is refused only when the pool has none left, and the pool stays
// the size that its data gives it.
TEST_F(EffectsTest, OnlyAnEmptyPoolRefusesANumberAndThePoolNeverGrows) {
    const IPoolController& pool = *PoolManager::Instance()->GetPool("DamageText");
    const int size = pool.Count();
    ASSERT_GT(size, 2);
    // Stops one short of the pool's size, so that the next call takes the last free number.
    for (int hit = 0; hit < size - 1; ++hit)
        numbers->DisplayDamage({}, 1, {});
    EXPECT_EQ(std::ssize(FindAll<DamageText>()), size - 1);
    EXPECT_THAT(console.errors, testing::IsEmpty());
    numbers->DisplayDamage({}, 1, {});
    EXPECT_EQ(std::ssize(FindAll<DamageText>()), size);

    // The pool is now used up. Neither a large amount nor a heal may push out a number that
    // stands, which is why all of them still read 1 below.
    numbers->DisplayDamage({}, 100000, {});
    PlayerEvents::OnPlayerGainHealth.Invoke(CreateObject("Hero"), 5, true);
    for (int hit = 0; hit < 3 * size; ++hit)
        numbers->DisplayDamage({}, 1, {});
    RunFrames(3);
    EXPECT_EQ(std::ssize(FindAll<DamageText>()), size);
    for (const DamageText* number : FindAll<DamageText>())
        EXPECT_EQ(number->text->text, "1");
    EXPECT_EQ(pool.Count(), size);
    // One message for each refusal: the large amount, the heal and the 3 * size hits. The number
    // that took the last place brings none.
    EXPECT_EQ(console.Count("Pool is empty. PoolName: DamageText DamageText"), 3 * size + 2);

    RunSeconds(1);
    EXPECT_FALSE(FindFirst<DamageText>());
    numbers->DisplayHealing({}, 5);
    EXPECT_TRUE(FindFirst<DamageText>());
    EXPECT_EQ(pool.Count(), size);
}

TEST_F(EffectsTest, AFlashRestartsHoldsInAPauseAndEndsWithItsObjectsLife) {
    SceneObject& enemy = CreateObject("Enemy");
    const auto& sprite = enemy.Add<SpriteRenderer>();
    auto& flash = enemy.Add<SpriteFlash>();
    flash.Flash();
    RunSeconds(0.1f);
    // The flash has faded to about a quarter after 0.1 seconds, so the value above 0.8 below can
    // only come from the restart.
    EXPECT_NEAR(sprite.flash.a, 0.25f, 0.1f);

    flash.Flash();
    time.RequestPause(&enemy);
    RunSeconds(1);
    EXPECT_GT(sprite.flash.a, 0.8f);
    time.FreePause(&enemy);
    RunSeconds(0.25f);
    EXPECT_EQ(sprite.flash.a, 0);

    flash.Flash();
    // Switching the object off in the middle of a flash ends it, so nothing of the tint is left
    // when it comes back.
    enemy.SetActive(false);
    enemy.SetActive(true);
    RunFrames();
    EXPECT_EQ(sprite.flash.a, 0);
}

} // namespace
} // namespace Game
