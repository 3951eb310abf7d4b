#pragma once

#include <memory>

namespace Game {

struct ScriptablePlayerConfig;
struct ScriptableLevelConfig;
struct ScriptableEnemyConfig;
struct ScriptableEnemyBossConfig;
struct ScriptableCollectiblesConfig;
struct ScriptableWeaponConfig;
struct ScriptableCameraConfig;
struct ScriptableVFXConfig;

// The features' tunings of art and timing, read afresh from content/config/ in the first frame of each game scene.
// Null before the first, and for one that could not be read.
struct ConfigMap {
    static inline std::shared_ptr<ScriptablePlayerConfig> playerConfig;
    static inline std::shared_ptr<ScriptableLevelConfig> levelConfig;
    static inline std::shared_ptr<ScriptableEnemyConfig> enemyConfig;
    static inline std::shared_ptr<ScriptableEnemyBossConfig> enemyBossConfig;
    static inline std::shared_ptr<ScriptableCollectiblesConfig> collectiblesConfig;
    static inline std::shared_ptr<ScriptableWeaponConfig> weaponConfig;
    static inline std::shared_ptr<ScriptableCameraConfig> cameraConfig;
    static inline std::shared_ptr<ScriptableVFXConfig> vfxConfig;
};

} // namespace Game
