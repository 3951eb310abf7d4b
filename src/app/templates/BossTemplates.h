#pragma once

namespace Game {

struct ScriptableEnemyBossConfig;

// Gives each boss of the configuration its template.
void AddBossTemplates(ScriptableEnemyBossConfig& config);

} // namespace Game
