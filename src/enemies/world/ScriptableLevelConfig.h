#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/scene/Template.h"

namespace Game {

// What belongs to each level, by its index.
struct ScriptableLevelConfig {
    std::vector<std::string> LevelJSON; // files in content/
    std::vector<std::string> LevelCSVURL;
    std::vector<std::string> LevelRemoteConfig;
    std::vector<Template> Maps;
    std::map<std::string, std::string> LevelArtFiles; // sprite names
};

} // namespace Game
