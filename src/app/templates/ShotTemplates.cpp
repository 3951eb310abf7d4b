/*
 * Builds the pooled objects that weapons put into the world. The table Shots gives each weapon
 * type a builder, and the recipe from ShotRecipes supplies sizes, sprites and particles. The
 * builders share a few helpers: AddHitbox adds the trigger circle and the component that runs the
 * shot, Dress the look of whatever flies. WeaponPools joins table and recipes into pools, then
 * adds one for each flame recipe, which needs no row in a table.
 */
#include "app/templates/ShotRecipe.h"
#include "app/templates/WeaponTemplates.h"
#include "combat/effects/EffectSprite.h"
#include "combat/weapons/objects/AngelsArrowBulletInstance.h"
#include "combat/weapons/objects/BoomStickBulletInstance.h"
#include "combat/weapons/objects/BullWhipController.h"
#include "combat/weapons/objects/BulletParticleTrail.h"
#include "combat/weapons/objects/CircleControllers.h"
#include "combat/weapons/objects/FlameEffect.h"
#include "combat/weapons/objects/KnockbackBulletInstance.h"
#include "combat/weapons/objects/MaelstromCleaverBulletInstance.h"
#include "combat/weapons/objects/OrbitingInstance.h"
#include "combat/weapons/objects/TomahawkBulletInstance.h"
#include "core/Layers.h"
#include "core/pools/PoolData.h"
#include "core/pools/PoolItem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Game {
namespace {

constexpr float WhipReach = 5.7f;
constexpr float RopeWidth = 0.25f;

// The picture is a child so that spriteScale leaves the hitbox alone: with a scale of 2 and a
// radius of 0.5 the sprite doubles and the collider stays at 0.5.
SpriteRenderer& AddPicture(SceneObject& object, const ShotRecipe& recipe, SortingLayer layer = SortingLayer::Shots) {
    SceneObject& picture = object.CreateChild("Picture");
    picture.SetLocalScale(recipe.spriteScale);
    return picture.Add<SpriteRenderer>(recipe.sprite, layer, /*startOrder=*/1);
}

// Falls back to default settings when the recipe has no particles, so callers that need a system
// get one. Dress checks the recipe first and goes without.
ParticleSystem& AddParticles(SceneObject& object, const ShotRecipe& recipe) {
    return object.CreateChild("Particles").Add<ParticleSystem>(recipe.particles.value_or(ParticleSettings{}));
}

// The band narrows to nothing and fades to the transparent form of its own colour, which keeps the
// hue the same along its length.
void AddStreak(SceneObject& object, const ShotRecipe& recipe) {
    if (!recipe.streak)
        return;
    auto& streak = object.Add<TrailRenderer>();
    streak.layer = SortingLayer::Shots;
    streak.time = recipe.streak->seconds;
    streak.startWidth = recipe.streak->width;
    streak.endWidth = 0;
    streak.startColor = recipe.streak->color;
    streak.endColor = recipe.streak->color.WithAlpha(0);
}

// T has to be a WeaponInstance, because ShotTemplate looks that up on the same object once the
// builder is done.
template <class T>
T& AddHitbox(SceneObject& object, const ShotRecipe& recipe) {
    object.Add<CircleCollider>(recipe.radius, ColliderKind::Trigger);
    return object.Add<T>();
}

// Everything that a flying shot has in common. Gives its picture.
SpriteRenderer& Dress(Bullet& bullet, const ShotRecipe& recipe) {
    SceneObject& object = bullet.Host();
    SpriteRenderer& picture = AddPicture(object, recipe);
    AddStreak(object, recipe);
    // Without particles in the recipe, _trailParticle stays as the bullet had it.
    ParticleSystem* trail = recipe.particles ? &AddParticles(object, recipe) : nullptr;
    if (trail)
        bullet._trailParticle = trail->Host().Add<BulletParticleTrail>(*trail);
    return picture;
}

template <class T>
void BuildBullet(SceneObject& object, const ShotRecipe& recipe) {
    object.Add<Rigidbody>(BodyType::Kinematic);
    Dress(AddHitbox<T>(object, recipe), recipe);
}

// The sprite goes on the object itself and Dress is not called, so spriteScale and streak in the
// recipe do nothing here.
void BuildStrike(SceneObject& object, const ShotRecipe& recipe) {
    AddHitbox<DivinesWrathBulletInstance>(object, recipe);
    object.Add<EffectSprite>(Sprite(recipe.sprite), SortingLayer::Effects);
    AddParticles(object, recipe);
}

void BuildTomahawk(SceneObject& object, const ShotRecipe& recipe) {
    object.Add<Rigidbody>();
    auto& axe = AddHitbox<TomahawkBulletInstance>(object, recipe);
    // Handing over the picture's object, and not the shot's, lets the picture be turned without
    // the collider and the rope.
    axe.spriteTransform = Dress(axe, recipe).Host();
    axe.rope = object.Add<LineRenderer>();
    axe.rope->sprite = Sprite("effects/TetheredTomahawkRope");
    axe.rope->tiled = true;
    axe.rope->startWidth = axe.rope->endWidth = RopeWidth;
}

void BuildCleaver(SceneObject& object, const ShotRecipe& recipe) {
    auto& blade = AddHitbox<MaelstromCleaverBulletInstance>(object, recipe);
    blade.spriteTransform = Dress(blade, recipe).Host();
}

// Picture and puddle are separate children, so either can be shown without the other. The puddle
// does not take the recipe's spriteScale.
template <class T>
void BuildBottle(SceneObject& object, const ShotRecipe& recipe) {
    T& bottle = AddHitbox<T>(object, recipe);
    bottle.picture = Dress(bottle, recipe).Host();
    bottle.puddle = object.CreateChild("Puddle").Add<SpriteRenderer>(recipe.puddle, SortingLayer::GroundEffects);
}

template <class T>
void BuildOrbiter(SceneObject& object, const ShotRecipe& recipe) {
    T& instance = AddHitbox<T>(object, recipe);
    instance.spinSpeed = recipe.spin;
    instance.trailParticle = AddParticles(object, recipe);
    AddPicture(object, recipe);
}

// Its picture is exactly as large as what it hurts.
SpriteRenderer& AddDisc(SceneObject& object, const ShotRecipe& recipe) {
    SpriteRenderer& picture = AddPicture(object, recipe, SortingLayer::GroundEffects);
    // The diameter both ways: a radius of 1.5 gives 3 by 3. AddPicture has set spriteScale on this
    // child as well, so the match with the hitbox relies on a scale of 1.
    picture.size = Vec2(2 * recipe.radius);
    return picture;
}

void BuildRing(SceneObject& object, const ShotRecipe& recipe) {
    AddHitbox<KnockbackBulletInstance>(object, recipe).picture = AddDisc(object, recipe);
}

template <class T>
void BuildCircle(SceneObject& object, const ShotRecipe& recipe) {
    AddHitbox<T>(object, recipe);
    AddDisc(object, recipe);
    AddParticles(object, recipe);
}

void BuildWhip(SceneObject& object, const ShotRecipe& recipe) {
    // A box takes the place of AddHitbox's circle. Moved by half its length, 2.85, it runs from
    // the object's origin to x = 5.7. The radius is half its height, so 0.5 makes it 1 high.
    object.Add<BoxCollider>(Vec2(WhipReach, 2 * recipe.radius), ColliderKind::Trigger).SetOffset({WhipReach / 2, 0});
    object.Add<BullWhipController>().whipParticles = {AddParticles(object, recipe)};
}

struct Shot {
    WeaponType type;
    void (*build)(SceneObject&, const ShotRecipe&);
};

// Each type listed here needs an entry in the recipes' shots, or WeaponPools throws from at(). A
// recipe whose type has no row gets no pool.
constexpr Shot Shots[] = {
    {WeaponType::PeaceMakers, BuildBullet<PeaceMakersBulletInstance>},
    {WeaponType::GatlingGun, BuildBullet<GatlingGunBulletInstance>},
    {WeaponType::FlameTorch, BuildBullet<FlameTorchBulletInstance>},
    {WeaponType::CometWhiskey, BuildBullet<CometWhiskeyBulletInstance>},
    {WeaponType::AngelsArrow, BuildBullet<AngelsArrowBulletInstance>},
    {WeaponType::DivinesWrath, BuildStrike},
    {WeaponType::TetheredTomahawk, BuildTomahawk},
    {WeaponType::MaelstromCleaver, BuildCleaver},
    {WeaponType::SacredBoomStick, BuildBottle<BoomStickBulletInstance>},
    {WeaponType::HellfireRing, BuildBottle<HellfireRingBulletInstance>},
    {WeaponType::BlessedSpurs, BuildOrbiter<BlessedSpursInstance>},
    {WeaponType::TemporalGrips, BuildOrbiter<TemporalGripsInstance>},
    {WeaponType::Knockback, BuildRing},
    {WeaponType::HolyWard, BuildCircle<HolyWardController>},
    {WeaponType::OutlawsAura, BuildCircle<OutlawsAuraController>},
    {WeaponType::BullWhip, BuildWhip},
};

Template ShotTemplate(Shot shot, const ShotRecipe& recipe) {
    return {EnumName(shot.type), [shot, recipe](SceneObject& object) {
                object.layer = Layers::Shot;
                shot.build(object, recipe);
                // Comes after the builder, which is what adds the WeaponInstance that is looked up
                // here.
                object.Add<PoolItem>(shot.type, object.Get<WeaponInstance>());
            }};
}

Template FlameTemplate(VFXType type, const FlameRecipe& recipe) {
    return {EnumName(type), [type, recipe](SceneObject& object) {
                auto& flame = object.Add<FlameEffect>();
                SceneObject& cluster = object.CreateChild("Fires");
                // A fire standing at entry 2 of that list ends up on the object's own origin,
                // since the shift cancels its position.
                cluster.SetLocalPosition(-ToVec3(FlameEffect::OriginalParticlePositions[2])); // centres it
                // FlameEffect decides how many fires there are; the loop goes by reference to fill
                // its slots in place.
                for (Ref<ParticleSystem>& fire : flame.fires)
                    fire = cluster.CreateChild("Fire").Add<ParticleSystem>(recipe.fire);
                object.Add<PoolItem>(type, &flame);
            }};
}

} // namespace

// The ShotLibrary service must have loaded its file by now. The templates copy their recipes, so
// they do not depend on it later.
std::vector<PoolData> WeaponPools() {
    const ShotRecipes& recipes = ShotRecipes::Get();
    std::vector<PoolData> pools;
    for (const Shot& shot : Shots) {
        const ShotRecipe& recipe = recipes.shots.at(shot.type);
        pools.push_back({ShotTemplate(shot, recipe), recipe.poolSize});
    }
    for (const auto& [type, recipe] : recipes.flames)
        pools.push_back({FlameTemplate(type, recipe), recipe.poolSize});
    return pools;
}

} // namespace Game
