/*
 * Gives weapons and items fixed text keys, so that code can name a database entry without spelling
 * the string out. Each value is the constant's own name with a small first letter, as PeaceMakers
 * gives "peaceMakers". The constants are plain character pointers, so == between two of them
 * compares addresses; compare the text through a string type instead.
 */
#pragma once

// What the game database calls each weapon and item.
namespace Game::WeaponsID {

inline constexpr const char* PeaceMakers = "peaceMakers";
inline constexpr const char* TetheredTomahawk = "tetheredTomahawk";
inline constexpr const char* BlessedSpurs = "blessedSpurs";
inline constexpr const char* HolyWard = "holyWard";
inline constexpr const char* GatlingGun = "gatlingGun";
inline constexpr const char* PortableVortex = "portableVortex";
inline constexpr const char* SweetCider = "sweetCider";
inline constexpr const char* CheetahJerky = "cheetahJerky";
inline constexpr const char* PocketWatch = "pocketWatch";
inline constexpr const char* FlameTorch = "flameTorch";
inline constexpr const char* BullWhip = "bullWhip";
inline constexpr const char* Knockback = "knockback";
// "stick" has a small s here, while WeaponType spells the same weapon SacredBoomStick, so a key
// can't be derived from the enumerator's name.
inline constexpr const char* SacredBoomstick = "sacredBoomstick";
inline constexpr const char* DemonHeart = "demonHeart";
inline constexpr const char* DivinesWrath = "divinesWrath";
inline constexpr const char* MaelstromCleaver = "maelstromCleaver";
inline constexpr const char* SpringFingers = "springFingers";
inline constexpr const char* SpiritsBoots = "spiritsBoots";
inline constexpr const char* AngelsArrow = "angelsArrow";
inline constexpr const char* HellfireRing = "hellfireRing";
inline constexpr const char* MinersPickaxe = "minersPickaxe";
inline constexpr const char* CometWhiskey = "cometWhiskey";
inline constexpr const char* TemporalGrips = "temporalGrips";
inline constexpr const char* OutlawsAura = "outlawsAura";
inline constexpr const char* FloorBurger = "floorBurger";
inline constexpr const char* ExtraCoins = "extraCoins";
inline constexpr const char* Moonshine = "moonshine";

} // namespace Game::WeaponsID
