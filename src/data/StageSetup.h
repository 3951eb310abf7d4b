#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

// The stage setup: the hosted document that lists the stages, each with its map, its waves and its enemy tuning.
namespace Game {

struct StageConfig {
    StageConfig() = default;
    // A stage without tuning, whose map and waves have its own index.
    StageConfig(int index, std::string illustration)
        : Name("Level00" + std::to_string(index)), MapRef(static_cast<float>(index)), EnemySpeedFactor(1),
          EnemyHealthFactor(1), EnemyAttackFactor(1), EnemySpriteMode("Normal"), LevelDataRef(MapRef),
          Illustration(std::move(illustration)) {}

    std::string Name; // the id under which unlocks and records are saved
    float MapRef = 0; // index into the level configuration's maps
    float EnemySpeedFactor = 0;
    float EnemyHealthFactor = 0;
    float EnemyAttackFactor = 0;
    std::string EnemySpriteMode; // "Original", or the column of the enemy modes that replaces each kind
    float LevelDataRef = 0;      // index into the game database's LevelData
    std::string Illustration;    // key into the level configuration's pictures

    JSON_FIELDS(Name, MapRef, EnemySpeedFactor, EnemyHealthFactor, EnemyAttackFactor, EnemySpriteMode, LevelDataRef,
                Illustration)
};

// The row's position is the stage index.
struct StageSetup {
    std::string sheetName{};
    std::vector<StageConfig> data{};

    JSON_FIELDS(sheetName, data)
};

// The EnemyType that stands in for `Original` in a stage of each mode; empty keeps it.
struct EnemyMode {
    std::string Mode1{}, Mode2{}, Mode3{}, Mode4{}, Mode5{};
    std::string Original{};

    JSON_FIELDS(Mode1, Mode2, Mode3, Mode4, Mode5, Original)
};

struct EnemyModes {
    std::string sheetName{};
    std::vector<EnemyMode> data{};

    JSON_FIELDS(sheetName, data)
};

// The document. Only the first stage sheet is used, but every sheet of enemy modes.
struct CVStageSetup {
    std::vector<Game::StageSetup> StageSetup{};
    std::vector<Game::EnemyModes> EnemyModes{};

    JSON_FIELDS(StageSetup, EnemyModes)
};

struct StageSetupWrapper {
    std::vector<StageSetup> StageSetupList{};

    JSON_FIELDS(StageSetupList)
};

} // namespace Game
