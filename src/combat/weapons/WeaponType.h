#pragma once

#include "platform/base/Enum.h"

namespace Game {

// Every weapon and item. Stored runs hold these as numbers, so new kinds go at the end.
NAMED_ENUM(WeaponType, BlessedSpurs, TetheredTomahawk, HolyWard, PeaceMakers, GatlingGun, PortableVortex, SweetCider,
           CheetahJerky, PocketWatch, FlameTorch, BullWhip, Knockback, SacredBoomStick, DemonHeart, MaelstromCleaver,
           DivinesWrath, SpringFingers, SpiritsBoots, AngelsArrow, HellfireRing, MinersPickaxe, CometWhiskey,
           TemporalGrips, OutlawsAura, FloorBurger, ExtraCoins, Moonshine);

// Inactive: never levelled in this run. Evolution: retired, because its evolved form was taken.
NAMED_ENUM(WeaponStatus, Inactive, Normal, Evolution);

} // namespace Game
