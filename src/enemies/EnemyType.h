#pragma once

#include "platform/base/Enum.h"

namespace Game {

// Every kind of enemy. Wave rows may name a kind by its number, so new kinds go before None. A kind is elite when its
// name says so; the stage bosses are Boss_InfernalSheriff and Boss_Bull alone.
NAMED_ENUM(EnemyType, Monster_Bird1, Monster_RattleSnake, Monster_Coyote, Monster_CougarGhoul, Monster_Vulture,
           Elite_Vulture, Elite_Cougar, Elite_RattleSnake, Elite_Undead, Monster_CarionBird, Elite_CarionBird,
           Monster_MinerShovel, Monster_MinerPickAxe, Monster_SaloonSuccubus, Monster_NightmareHorse,
           Monster_HellhoundDog, Monster_SkeletonCowboy, Monster_CreepingRacoon, Elite_GiantVulture,
           Elite_GiantNightmare, Boss_InfernalSheriff, Elite_GiantHellhoundDog, Monster_BloodyBighorn,
           Monster_DemonicSilverFox, Monster_CrazedMuleDeer, Monster_MountainLion, Elite_GiantRattlesnake,
           Elite_GiantMountainLion, Boss_ProspectorWraith, Boss_Bull, Monster_HellHorse, Monster_Leech,
           Elite_MinerShovel, Monster_Puma, Monster_Fox, Monster_FireSnake, None = -1);

} // namespace Game
