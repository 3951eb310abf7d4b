/*
 * Holds the weapon kinds against tables written out here: their ids, their numbers, their flags
 * and their muzzle effects. Both tests walk through all values of the enum, so a new kind has to
 * be entered in the expected sets and in the counts of 27 as well.
 */
#include <cctype>
#include <map>
#include <set>

#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponsHandler.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using enum WeaponType;
using WeaponKindsTest = EngineTest;

// The game database and stored runs name the kinds by these texts and numbers.
TEST_F(WeaponKindsTest, EveryKindHasItsOwnIdAndKeepsItsNumber) {
    std::set<std::string> ids;
    for (const WeaponType type : EnumValues<WeaponType>()) {
        // An id is the enum's name with a small first letter, as holyWard for HolyWard. One kind
        // breaks the rule with a small s inside the word, and has to keep it for stored data to be
        // found.
        std::string lowered = EnumName(type);
        lowered[0] = static_cast<char>(std::tolower(lowered[0]));
        const std::string id = WeaponExtension::GetWeaponIDWithType(type);
        EXPECT_EQ(id, type == SacredBoomStick ? "sacredBoomstick" : lowered);
        EXPECT_EQ(WeaponExtension::GetWeaponType(id), type) << id;
        ids.insert(id);
    }
    // A set drops doubles, so 27 entries prove that no two kinds share an id.
    EXPECT_EQ(ids.size(), 27u);
    // These three numbers pin the order of the enum; a kind inserted before one of them would
    // shift it.
    EXPECT_EQ(static_cast<int>(TetheredTomahawk), 1);
    EXPECT_EQ(static_cast<int>(SacredBoomStick), 12);
    EXPECT_EQ(static_cast<int>(Moonshine), 26);
    EXPECT_EQ(WeaponExtension::GetWeaponIDWithType(static_cast<WeaponType>(27)), "");

    // The lookup is exact: an id with a single letter in the wrong case finds nothing.
    for (const char* other : {"sacredBoomStick", "BlessedSpurs", "peacemakers", ""})
        EXPECT_EQ(WeaponExtension::GetWeaponType(other), std::nullopt) << other;
}

TEST_F(WeaponKindsTest, FlagsAndMuzzleEffectsFollowTheTable) {
    const std::set<WeaponType> evolutions{GatlingGun,   MaelstromCleaver, HellfireRing,
                                          CometWhiskey, TemporalGrips,    OutlawsAura};
    const std::set<WeaponType> items{PortableVortex, SweetCider,    CheetahJerky, PocketWatch,
                                     DemonHeart,     SpringFingers, SpiritsBoots, Moonshine};
    const std::map<WeaponType, VFXType> effects{
        {PeaceMakers, VFXType::PeaceMakersBullet},  {GatlingGun, VFXType::GatlingGunBullet},
        {FlameTorch, VFXType::FlameTorchBullet},    {Knockback, VFXType::KnockbackFX},
        {SacredBoomStick, VFXType::BoomstickFlame}, {DivinesWrath, VFXType::DivinesWrathBullet}};
    for (const WeaponType type : EnumValues<WeaponType>()) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_EQ(WeaponExtension::IsEvo(type), evolutions.contains(type));
        EXPECT_EQ(WeaponExtension::IsPassive(type), items.contains(type));
        // The knock-back ring and the grips are no stat items, but take a passive slot.
        EXPECT_EQ(WeaponsHandler::IsPassiveWeapon(type),
                  items.contains(type) || type == Knockback || type == TemporalGrips);
        const auto effect = effects.find(type);
        EXPECT_EQ(WeaponExtension::GetWeaponVFX(type),
                  effect != effects.end() ? std::optional(effect->second) : std::optional<VFXType>());
    }
    // Each kind without an effect logs one message when asked. The loop asks once for each kind,
    // so a further call to GetWeaponVFX in this test would upset the count.
    EXPECT_EQ(console.Count("has no corresponding VFXType"), 27 - 6);
}

} // namespace
} // namespace Game
