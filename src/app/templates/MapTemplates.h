#pragma once

namespace Game {

struct ScriptableLevelConfig;

// Makes the configuration's Maps from its MapFiles. Throws when one cannot be read.
void AddMapTemplates(ScriptableLevelConfig& config);

} // namespace Game
