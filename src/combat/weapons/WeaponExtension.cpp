#include "combat/weapons/WeaponExtension.h"

#include <algorithm>

#include "combat/weapons/WeaponsID.h"

namespace Game::WeaponExtension {
namespace {

enum class Role { Plain, Evolution, Passive };

struct Kind {
    WeaponType type;
    std::string_view id;
    Role role;
};

constexpr Kind Kinds[] = {
    {WeaponType::BlessedSpurs, WeaponsID::BlessedSpurs, Role::Plain},
    {WeaponType::TetheredTomahawk, WeaponsID::TetheredTomahawk, Role::Plain},
    {WeaponType::HolyWard, WeaponsID::HolyWard, Role::Plain},
    {WeaponType::PeaceMakers, WeaponsID::PeaceMakers, Role::Plain},
    {WeaponType::GatlingGun, WeaponsID::GatlingGun, Role::Evolution},
    {WeaponType::PortableVortex, WeaponsID::PortableVortex, Role::Passive},
    {WeaponType::SweetCider, WeaponsID::SweetCider, Role::Passive},
    {WeaponType::CheetahJerky, WeaponsID::CheetahJerky, Role::Passive},
    {WeaponType::PocketWatch, WeaponsID::PocketWatch, Role::Passive},
    {WeaponType::FlameTorch, WeaponsID::FlameTorch, Role::Plain},
    {WeaponType::BullWhip, WeaponsID::BullWhip, Role::Plain},
    {WeaponType::Knockback, WeaponsID::Knockback, Role::Plain},
    {WeaponType::SacredBoomStick, WeaponsID::SacredBoomstick, Role::Plain},
    {WeaponType::DemonHeart, WeaponsID::DemonHeart, Role::Passive},
    {WeaponType::MaelstromCleaver, WeaponsID::MaelstromCleaver, Role::Evolution},
    {WeaponType::DivinesWrath, WeaponsID::DivinesWrath, Role::Plain},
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
    return kind != std::end(Kinds) ? *kind : Kind{};
}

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

bool IsPassive(WeaponType type) {
    return KindOf(type).role == Role::Passive;
}

} // namespace Game::WeaponExtension
