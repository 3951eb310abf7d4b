#pragma once

#include <optional>
#include <string>
#include <vector>

#include "combat/weapons/WeaponDataUnfolded.h"
#include "enemies/waves/LevelData.h"

// The game database, which holds all the balance of a run. It has the shape of a spreadsheet's export: every table is
// a list of sheets, each with its rows. A list is optional where a missing one does not mean the same as an empty one.
namespace Game {

struct CollectibleDataValues {
    std::string Type{};                             // "gemrate", "poweruprate", "chestrate" or "collectiblevalue"
    std::string Category{};                         // a CollectibleType, PowerUpType or ChestType, in any letter case
    float Value = 0;                                // the weight of a rate, or what the pick-up gives
    std::optional<float> Mode1{}, Mode2{}, Mode3{}; // a gem's weights in the other drop modes

    JSON_FIELDS(Type, Category, Value, Mode1, Mode2, Mode3)
};

struct CollectibleData {
    std::string sheetName{};
    std::optional<std::vector<CollectibleDataValues>> data{};

    JSON_FIELDS(sheetName, data)
};

// The view of one stage; rows are in stage order. Angles are degrees.
struct GameRenderSettingsData {
    int Stage = 0;
    std::string Terrain{};
    float FOV = 0;
    float CameraZ = 0;
    float CameraRotX = 0;
    float CameraOffsetY = 0;
    float SpriteAngle = 0; // tilt of upright sprites
    bool Volume3D = false; // post-processing
    float Shadow = 0;      // strength; 0 draws none
    std::string name{};

    JSON_FIELDS(Stage, Terrain, FOV, CameraZ, CameraRotX, CameraOffsetY, SpriteAngle, Volume3D, Shadow, name)
};

struct CameraSettings {
    std::string sheetName{};
    std::vector<GameRenderSettingsData> data{};

    JSON_FIELDS(sheetName, data)
};

struct GameRenderingSettingsDataArray {
    std::vector<GameRenderSettingsData> Data{};

    JSON_FIELDS(Data)
};

struct AbilitiesData {
    std::string sheetName{};
    std::optional<std::vector<WeaponDataUnfolded>> data{};

    JSON_FIELDS(sheetName, data)
};

struct CharacterJsonData {
    std::string Id{};
    std::string Name{};
    float Health = 0;
    float Speed = 0;
    std::string Weapon1{}, Weapon2{}; // a WeaponType in any letter case, or empty
    float DefaultStage = 0;

    JSON_FIELDS(Id, Name, Health, Speed, Weapon1, Weapon2, DefaultStage)
};

struct CharacterDataRoot {
    std::string sheetName{};
    std::optional<std::vector<CharacterJsonData>> Data{};

    JSON_FIELDS(sheetName, Data)
};

// The row's position is the level; `Level` is there for the reader of the sheet.
struct LevelInfo {
    int Level = 0;
    int XpToCollect = 0;

    JSON_FIELDS(Level, XpToCollect)
};

struct LevelingData {
    std::string sheetName{};
    std::optional<std::vector<LevelInfo>> Data{};

    JSON_FIELDS(sheetName, Data)
};

// One choice of the placement group `Id`; see CollectibleSpawnData.
struct CollectibleSpawnDataUnfolded {
    int Id = 0;
    int Amount = 0;
    float SpaceBetween = 0;
    std::string Type{};
    std::string SubType{};
    int Value = 0;
    int Weight = 0;

    JSON_FIELDS(Id, Amount, SpaceBetween, Type, SubType, Value, Weight)
};

struct CollectiblesLevelDataArray {
    // A deleted row arrives as null.
    std::optional<std::vector<std::optional<CollectibleSpawnDataUnfolded>>> Data{};

    JSON_FIELDS(Data)
};

struct GameParametersUnit {
    std::string key{};
    std::optional<std::string> value{};

    JSON_FIELDS(key, value)
};

struct GameParameters {
    std::optional<std::vector<GameParametersUnit>> data{};

    JSON_FIELDS(data)
};

// A run uses the level that its stage names, and the first sheet of every other table.
struct RootObject {
    std::vector<Game::LevelData> LevelData{};
    std::vector<Game::CollectibleData> CollectibleData{};
    std::vector<Game::CameraSettings> CameraSettings{};
    std::vector<Game::AbilitiesData> AbilitiesData{};
    std::vector<CharacterDataRoot> CharacterData{};
    std::vector<Game::LevelingData> LevelingData{};
    std::vector<Game::CollectiblesLevelDataArray> CollectiblesLevelDataArray{};
    std::optional<std::vector<Game::GameParameters>> GameParameters{};

    JSON_FIELDS(LevelData, CollectibleData, CameraSettings, AbilitiesData, CharacterData, LevelingData,
                CollectiblesLevelDataArray, GameParameters)
};

} // namespace Game
