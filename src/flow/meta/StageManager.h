#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "data/StageSetup.h"
#include "enemies/EnemyType.h"

namespace Game {

struct EnemyVisualData;

// The installation's stages: which map and waves each has, how it tunes its enemies and which kinds it swaps for
// others. Filled once at start-up and kept across scenes.
class StageManager : public Singleton<StageManager> {
public:
    // What a stage spawns in place of the kind that a wave row asks for.
    struct EnemySubstitute {
        EnemyType type;
        float scale;
        const EnemyVisualData* visualData;
    };

    std::optional<StageSetup> CurrentStageSetup;
    // The stage being played.
    std::optional<StageConfig> CurrentStageConfig;

    void Awake() override;

    // Reads the hosted document of that name. One that cannot be read, or with a stage's name too long to keep in the
    // save, is logged, and the shipped one serves; one without rows gets the game data's built-in stages. Its maps and
    // levels are looked up as each run starts.
    Task<> Initialize(std::string stageSetupName);
    // Throws for a document without stages, and then keeps what it had.
    void Apply(const CVStageSetup& document);

    // 2 while there are no rows.
    int GetStageCount() const;
    // These three throw for an index that names no stage.
    void SetConfigStage(int level);
    int GetMapIndex(int levelIndex) const;
    int GetLevelData(int levelIndex) const;

    // 1 before a stage is set.
    float GetStageEnemyHealthFactor() const;
    float GetStageEnemySpeedFactor() const;
    float GetStageEnemyAttackFactor() const;

    // The kind that the current stage shows for this one; the same kind where the setup names no other.
    EnemyType GetEnemyType(EnemyType original) const;
    EnemySubstitute GetEnemyTypeAndScale(EnemyType originalEnemyType, const EnemyVisualData& originalVisualData,
                                         float onlineScale, int levelIndex = -1) const;

    // For testers: every stage counts as survived to its end.
    void SetupMicroAchievementPerLevel();

private:
    // From "Mode1" ... "Mode5" to the name of a kind, which may be empty.
    using Modes = std::map<std::string, std::string>;

    const StageConfig& Row(int levelIndex) const;
    void AddEnemyMode(const EnemyMode& row);

    std::map<EnemyType, Modes> _enemyModes;
};

} // namespace Game
