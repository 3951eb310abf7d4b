#pragma once

#include "core/Prelude.h"
#include "enemies/EnemyType.h"
#include "platform/scene/AssetReference.h"

namespace Game {

struct BossVisualData {
    AssetReference<Template> reference;
};

struct EnemyBossData {
    BossVisualData visualData;
};

// The bosses' templates and tuning.
struct ScriptableEnemyBossConfig {
    const EnemyBossData& GetBossData(EnemyType type) const;
};

} // namespace Game
