/*
 * Answers questions about a weapon kind from one constant table, and builds targeting strategies
 * from a second one. The queries by type go through KindOf, which hands back a neutral entry when
 * nothing matches, so they need no failure path of their own. The reverse lookup from id to type
 * searches the same table, which keeps both directions in step. Nothing here changes at run time,
 * so the order of calls does not matter.
 */
#include "combat/weapons/WeaponExtension.h"

#include <algorithm>

#include "combat/weapons/TargetingStrategies.h"
#include "combat/weapons/WeaponsID.h"
#include "core/OrrowinLogger.h"

namespace Game::WeaponExtension {
namespace {

// Plain stands first so that a value-initialised Kind is neither an evolution nor passive.
enum class Role { Plain, Evolution, Passive };

struct Kind {
    WeaponType type;
    std::string_view id;
    Role role;
    // Left out in a row whose kind has no shot effect.
    std::optional<VFXType> effect{};
};

// Lookups compare values and take the first match, so the order of rows is free but each kind and
// id should appear once. A new WeaponType needs a row here, or its id comes back empty and its id
// text cannot be resolved.
constexpr Kind Kinds[] = {
    {WeaponType::BlessedSpurs, WeaponsID::BlessedSpurs, Role::Plain},
    {WeaponType::TetheredTomahawk, WeaponsID::TetheredTomahawk, Role::Plain},
    {WeaponType::HolyWard, WeaponsID::HolyWard, Role::Plain},
    {WeaponType::PeaceMakers, WeaponsID::PeaceMakers, Role::Plain, VFXType::PeaceMakersBullet},
    {WeaponType::GatlingGun, WeaponsID::GatlingGun, Role::Evolution, VFXType::GatlingGunBullet},
    {WeaponType::PortableVortex, WeaponsID::PortableVortex, Role::Passive},
    {WeaponType::SweetCider, WeaponsID::SweetCider, Role::Passive},
    {WeaponType::CheetahJerky, WeaponsID::CheetahJerky, Role::Passive},
    {WeaponType::PocketWatch, WeaponsID::PocketWatch, Role::Passive},
    {WeaponType::FlameTorch, WeaponsID::FlameTorch, Role::Plain, VFXType::FlameTorchBullet},
    {WeaponType::BullWhip, WeaponsID::BullWhip, Role::Plain},
    {WeaponType::Knockback, WeaponsID::Knockback, Role::Plain, VFXType::KnockbackFX},
    {WeaponType::SacredBoomStick, WeaponsID::SacredBoomstick, Role::Plain, VFXType::BoomstickFlame},
    {WeaponType::DemonHeart, WeaponsID::DemonHeart, Role::Passive},
    {WeaponType::MaelstromCleaver, WeaponsID::MaelstromCleaver, Role::Evolution},
    {WeaponType::DivinesWrath, WeaponsID::DivinesWrath, Role::Plain, VFXType::DivinesWrathBullet},
    {WeaponType::SpringFingers, WeaponsID::SpringFingers, Role::Passive},
    {WeaponType::SpiritsBoots, WeaponsID::SpiritsBoots, Role::Passive},
    {WeaponType::AngelsArrow, WeaponsID::AngelsArrow, Role::Plain},
    {WeaponType::HellfireRing, WeaponsID::HellfireRing, Role::Evolution},
    {WeaponType::MinersPickaxe, WeaponsID::MinersPickaxe, Role::Plain},
    {WeaponType::CometWhiskey, WeaponsID::CometWhiskey, Role::Evolution},
    {WeaponType::TemporalGrips, WeaponsID::TemporalGrips, Role::Evolution},
    {WeaponType::OutlawsAura, WeaponsID::OutlawsAura, Role::Evolution},
    {WeaponType::FloorBurger, WeaponsID::FloorBurger, Role::Plain},
    {WeaponType::ExtraCoins, WeaponsID::ExtraCoins, Role::Plain},
    {WeaponType::Moonshine, WeaponsID::Moonshine, Role::Passive},
};

Kind KindOf(WeaponType type) {
    const Kind* kind = std::ranges::find(Kinds, type, &Kind::type);
    // The fallback's type is merely the enum's zero value, so callers read the id, role or effect
    // from the result and not the type.
    return kind != std::end(Kinds) ? *kind : Kind{};
}

// Gives the constructors of different classes one common signature, so that their addresses fit
// into the table below.
template <class T>
std::unique_ptr<IWeaponTargetingStrategy> Make() {
    return std::make_unique<T>();
}

struct Strategy {
    std::string_view name;
    // A function instead of an object: each lookup makes a new strategy, which the caller owns.
    std::unique_ptr<IWeaponTargetingStrategy> (*make)();
};

// The text must equal the name exactly, letter case included.
constexpr Strategy Strategies[] = {
    {"TargetClosestEnemies", Make<TargetClosestEnemies>},
    {"TargetDistributedDirections", Make<TargetDistributedDirections>},
    {"TargetFacingDirection", Make<TargetFacingDirection>},
    {"TargetRandomEnemies", Make<TargetRandomEnemies>},
    {"TargetRandomEnemiesOrRandomDirections", Make<TargetRandomEnemiesOrRandomDirections>},
    {"TargetRandomLocationOnScreen", Make<TargetRandomLocationOnScreen>},
    {"TargetRandomPositions", Make<TargetRandomPositions>},
};

} // namespace

std::string GetWeaponIDWithType(WeaponType type) {
    return std::string(KindOf(type).id);
}

std::optional<WeaponType> GetWeaponType(std::string_view id) {
    const Kind* kind = std::ranges::find(Kinds, id, &Kind::id);
    return kind != std::end(Kinds) ? std::optional(kind->type) : std::nullopt;
}

bool IsEvo(WeaponType type) {
    return KindOf(type).role == Role::Evolution;
}

// Narrower than WeaponsHandler::IsPassiveWeapon: Knockback is Plain and TemporalGrips is Evolution
// here, yet both take passive slots there.
bool IsPassive(WeaponType type) {
    return KindOf(type).role == Role::Passive;
}

std::optional<VFXType> GetWeaponVFX(WeaponType type) {
    const std::optional<VFXType> effect = KindOf(type).effect;
    // The empty result is still returned after the warning, so callers must check it. BullWhip,
    // for one, ends up here.
    if (!effect)
        OrrowinLogger::LogWarning(fmt::format("Weapon with type {} has no corresponding VFXType", EnumName(type)));
    return effect;
}

std::unique_ptr<IWeaponTargetingStrategy> GetWeaponTargetingStrategy(std::string_view name) {
    const Strategy* strategy = std::ranges::find(Strategies, name, &Strategy::name);
    // An unknown name still yields an object, so the result is not null.
    return strategy != std::end(Strategies) ? strategy->make() : Make<SelfOrNone>();
}

} // namespace Game::WeaponExtension
