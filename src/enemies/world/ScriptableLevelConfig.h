#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/rendering/GameRenderSettings.h"
#include "platform/scene/Template.h"

namespace Game {

// What belongs to each level, by its index: config/levels.json.
struct ScriptableLevelConfig {
    // Sources of a level's rows other than the game database.
    std::vector<std::string> LevelJSON; // files in content/
    std::vector<std::string> LevelCSVURL;
    std::vector<std::string> LevelRemoteConfig;

    std::vector<std::string> MapFiles; // the layouts in content/ that Maps are made from
    std::vector<Template> Maps;
    std::vector<Game::GameRenderSettings> GameRenderSettings;
    std::map<std::string, std::string> LevelArtFiles; // sprite names, by a stage's illustration key

    JSON_FIELDS(LevelJSON, LevelCSVURL, LevelRemoteConfig, MapFiles, GameRenderSettings, LevelArtFiles)
};

} // namespace Game
