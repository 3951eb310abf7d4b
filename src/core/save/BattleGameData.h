#pragma once

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"
#include "core/currency/CurrencyContainer.h"

namespace Game {

struct WeaponBattleGameData {
    WeaponStatus Status = WeaponStatus::Inactive;
    int CurrentLevel = 0;
    WeaponType Type{};
    bool Equiped = false; // stored under this spelling

    JSON_FIELDS(Status, CurrentLevel, Type, Equiped)
};

struct CharacterBattleGameData {
    // What every stored version of the record has held: a record without one of these is damaged.
    static constexpr std::string_view FieldsOfEveryVersion[] = {"Id",        "Position", "Health",
                                                                "MaxHealth", "IsDead",   "WeaponsData"};

    int Id = 0;
    Vec3 Position{};
    int Health = 0;
    int MaxHealth = 0;
    bool IsDead = false;
    std::vector<WeaponBattleGameData> WeaponsData;

    JSON_FIELDS(Id, Position, Health, MaxHealth, IsDead, WeaponsData)
};

// An interrupted run, as much of it as is needed to resume. The field names are the stored keys.
struct BattleGameData {
    // What every stored version of the record has held: a snapshot without one of these is damaged. A field added
    // later never joins them; a snapshot from before it takes its default.
    static constexpr std::string_view FieldsOfEveryVersion[] = {
        "Characters",   "Level", "Time",      "CurrencyContainer", "EnemiesKilled", "ChestsOpen",
        "CurrentLevel", "MaxXP", "CurrentXP", "Version",           "DatabaseName"};
    // A MaxXP that was stored as what no level asks: the restore takes the level's requirement from the day's data.
    static constexpr int MaxXPOfTheLevel = 0;

    std::vector<CharacterBattleGameData> Characters;
    int Level = 0;  // the stage's index
    float Time = 0; // the level time at which the resumed run starts
    Game::CurrencyContainer CurrencyContainer;
    int EnemiesKilled = 0;
    int ChestsOpen = 0;
    int CurrentLevel = 0; // the player's experience level
    int MaxXP = 0;
    int CurrentXP = 0;
    std::string Version;
    std::string DatabaseName;
    int LevelUpsOwed = 0; // levels reached whose card has not been chosen yet
    std::string RunId;    // the same in every snapshot of one run, and in the save once the run has paid out

    JSON_FIELDS(Characters, Level, Time, CurrencyContainer, EnemiesKilled, ChestsOpen, CurrentLevel, MaxXP, CurrentXP,
                Version, DatabaseName, LevelUpsOwed, RunId)
};

} // namespace Game
