#pragma once

#include <optional>

#include "core/save/BattleGameData.h"

namespace Game {

// Keeps the snapshot of an interrupted run on file, so that the next launch can offer to resume it, and remembers the
// last waves' start times, from which a stored run's restart time follows.
class GameRunService : public Service {
public:
    static constexpr size_t NUMBER_OF_WAVES_TO_BACK = 2;
    static constexpr std::string_view CacheFile = "gameRunCache.json";

    // A snapshot is held, and this version of the game stored it.
    bool IsGameRunCacheAvailable() const;
    bool IsDatabaseName(std::string_view databaseName) const;
    // Null when none is held; lasts until the next Store or removal.
    const BattleGameData* GetBattleGameData() const;
    // Throws when none is held.
    int GetBattleDataLevel() const { return _restoredBattleGameData.value().Level; }

    // A snapshot that reaches outside the game's data is treated as damaged: logged and removed. Call each as soon as
    // that data is loaded, and before relying on the snapshot.
    void ValidateStage(int stageCount);
    void ValidateWeaponLevels(const std::function<int(WeaponType)>& levelCountOf);

    // A failed write is logged, and leaves the file and the held snapshot as they were.
    void Store(const std::optional<BattleGameData>& battleGameData);
    void ClearSavedData();

    void SaveWaveTime(float waveTime);
    void ClearWaveTime() { _timeLastEnemyWaves.clear(); }
    // A little before the older of the last two waves.
    float GetWaveToRestartTime() const;

    void RequestLoad() { _isLoadRequested = true; }
    bool IsLoadRequested() const { return _isLoadRequested; }

    bool IsSaveRunServiceEnabled() const;
    // Toggles it.
    void SetSaveRunServiceEnabled();

    void Preprocess() override;

private:
    void Reject(std::string_view reason);
    void Remove();

    std::vector<float> _timeLastEnemyWaves; // oldest first
    std::optional<BattleGameData> _restoredBattleGameData;
    bool _isLoadRequested = false;
};

} // namespace Game
