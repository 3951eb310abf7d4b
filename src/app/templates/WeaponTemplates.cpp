/*
 * Gives a fighter its rack: a child object with the WeaponsHandler and, below that, one object for
 * each weapon class in a list of template arguments. The two public functions differ in that list
 * and in the ShotRecipe string, chosen by a pointer to member, that becomes a weapon's sound.
 */
#include "app/templates/WeaponTemplates.h"

#include "app/templates/ShotRecipe.h"
#include "combat/weapons/WeaponsHandler.h"
#include "combat/weapons/kinds/Blades.h"
#include "combat/weapons/kinds/BossWeapons.h"
#include "combat/weapons/kinds/CircleWeapons.h"
#include "combat/weapons/kinds/Consumables.h"
#include "combat/weapons/kinds/Guns.h"
#include "combat/weapons/kinds/OrbitWeapons.h"
#include "combat/weapons/kinds/PassiveItems.h"
#include "combat/weapons/kinds/WeaponBoomStick.h"
#include "combat/weapons/kinds/WeaponBullWhip.h"
#include "combat/weapons/kinds/WeaponDivinesWrath.h"
#include "combat/weapons/kinds/WeaponKnockback.h"

namespace Game {
namespace {

constexpr float MuzzleEffectSeconds = 0.5f; // the longest of them has played out by then

void Fit(Weapon& weapon, std::string ShotRecipe::*sound) {
    // Comes first, because the name and the search for the recipe below read the weapon's Type
    // after it.
    weapon.Define();
    weapon.Host().name = EnumName(weapon.Type);
    const auto& shots = ShotRecipes::Get().shots;
    // A type without a recipe is no error here, unlike in WeaponPools: the weapon keeps the
    // _audioName it has.
    if (const auto recipe = shots.find(weapon.Type); recipe != shots.end())
        weapon._audioName = recipe->second.*sound;
    if (auto* gun = weapon.As<ProjectileWeapon>())
        gun->VFXReturnTime = MuzzleEffectSeconds;
}

// The fold over the comma runs from left to right, so the weapons become children in the order of
// the list. Each starts as "Weapon" until Fit names it after its type.
template <class... Kinds>
WeaponsHandler& AddRack(SceneObject& fighter, std::string ShotRecipe::*sound) {
    const SceneObject& rack = Instantiate("Weapons", &fighter, [sound](SceneObject& object) {
        object.Add<WeaponsHandler>();
        (Fit(object.CreateChild("Weapon").Add<Kinds>(), sound), ...);
    });
    return *rack.Get<WeaponsHandler>();
}

} // namespace

WeaponsHandler& AddWeapons(SceneObject& character) {
    return AddRack<WeaponPeaceMakers, WeaponGatlingGun, WeaponFlameTorch, WeaponCometWhiskey, WeaponAngelsArrow,
                   WeaponTomahawk, WeaponMaelstromCleaver, WeaponBoomStick, WeaponHellfireRing, WeaponDivinesWrath,
                   WeaponKnockback, WeaponBlessedSpurs, WeaponTemporalGrips, WeaponBullWhip, WeaponHolyWard,
                   WeaponOutlawsAura, WeaponPassiveSweetCider, WeaponPassiveDemonHeart, WeaponPassiveCheetahJerky,
                   WeaponPassivePocketWatch, WeaponPassiveMoonshine, WeaponPassivePortableVortex,
                   WeaponPassiveSpiritsBoots, WeaponPassiveSpringFingers, WeaponBurger, WeaponExtraCoins>(
        character, &ShotRecipe::sound);
}

WeaponsHandler& AddBossWeapons(SceneObject& boss) {
    return AddRack<WeaponBoomStickEnemy, WeaponFlameTorchEnemy>(boss, &ShotRecipe::hostileSound);
}

} // namespace Game
