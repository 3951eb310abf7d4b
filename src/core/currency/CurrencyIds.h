#pragma once

namespace Game {

namespace CurrencyIds {
inline constexpr const char* HardCurrency = "hardcurrency";
inline constexpr const char* SoftCurrency = "softcurrency";
} // namespace CurrencyIds

// The stages, as the save's unlock sets name them.
namespace LevelIds {
inline constexpr const char* Level1 = "level_001";
inline constexpr const char* Level2 = "level_002";
inline constexpr const char* Level3 = "level_003";
} // namespace LevelIds

} // namespace Game
