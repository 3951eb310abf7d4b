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

    // A snapshot that does not read, cannot start a run or is refused unread is logged and kept aside as
    // "gameRunCache.damaged-N.json"; one with odd cells is used with their defaults, and a copy of it is kept so.
    // What the day's game data lacks (a stage, a weapon's level, a stage long enough) may be there another day: such a
    // snapshot is kept on file as it is, and neither offered nor resumed in this launch, and no other run's store
    // writes over it. Call each as soon as that data is loaded, and before relying on the snapshot.
    void ValidateStage(int stageCount);
    void ValidateWeaponLevels(const std::function<int(WeaponType)>& levelCountOf);
    // Seconds: the stage's last wave. A run that has passed it has ended.
    void ValidateTime(float stageLength);

    // A new run. A run that is being resumed keeps the name of its snapshot.
    void BeginRun();
    const std::string& CurrentRunId() const { return _runId; }

    // What the run has earned and spent must be on the disk first: this flushes the save before it writes, and stores
    // nothing while the save cannot be written. A failed write is logged, and leaves the file and the held snapshot as
    // they were. Either way, OnNotStored is raised.
    void Store(const std::optional<BattleGameData>& battleGameData);
    // Raised when a store did not reach the disk, so that the player can be told: the next launch resumes the run as it
    // was last stored, if at all.
    Event<> OnNotStored;
    // Raised when the run that the player chose to resume is turned down by the day's data and a new one starts in its
    // place, and at each store of a run that is not stored since that would write over a run kept for later.
    Event<> OnKeptForLater;
    // A stored run waits on file for a day whose data can resume it.
    bool IsRunKeptForLater() const { return _isRunKeptForLater; }
    // When the run is settled or thrown away. Whatever the run has paid into the save reaches the disk first, with the
    // run's name, so that a snapshot which outlives this (the game may die at any moment) is never offered again. If
    // the disk refuses the save, the file stays: it is offered again only while the payout is not on the disk either.
    void ClearSavedData();

    void SaveWaveTime(float waveTime);
    void ClearWaveTime() { _timeLastEnemyWaves.clear(); }
    // A little before the older of the last two waves.
    float GetWaveToRestartTime() const;

    void RequestLoad();
    bool IsLoadRequested() const { return _isLoadRequested; }

    bool IsSaveRunServiceEnabled() const;
    // Toggles it.
    void SetSaveRunServiceEnabled();

    void Preprocess() override;

private:
    void KeepOddCopy(const std::string& text, const std::vector<std::string>& odd);
    void LeaveForLater(std::string_view reason);
    void Reject(std::string_view reason);
    void Forget();
    void Remove();

    std::vector<float> _timeLastEnemyWaves; // oldest first
    std::optional<BattleGameData> _restoredBattleGameData;
    bool _isLoadRequested = false;
    bool _isRunKeptForLater = false;
    std::string _runId; // of the run in play, or else empty
};

} // namespace Game
