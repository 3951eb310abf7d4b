#include "core/save/GameRunService.h"

#include <random>

#include "core/OrrowinLogger.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace Game {
namespace {

constexpr std::string_view EnabledKey = "CacheServiceEnabled";
// The name of the last run that was settled. It sits in the preference store beside the save, so the two reach the
// disk in one write.
constexpr std::string_view SettledRunKey = "SettledGameRun";
constexpr float SecondsBeforeWave = 2;

// What no run holds, however long and lucky: beyond these a snapshot is damaged.
constexpr float LongestRun = 24 * 60 * 60; // seconds
constexpr float MostRunCurrency = 1e6f;
constexpr int MostHealth = 1'000'000;
constexpr int HighestLevel = 10'000;
// Bytes. A snapshot takes a few thousand.
constexpr std::size_t MostSnapshotBytes = 1 << 20;

std::string NewRunId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

// Empty when the run could be resumed.
std::string ProblemWith(const BattleGameData& run) {
    if (!(run.Time >= 0 && run.Time <= LongestRun))
        return fmt::format("its clock reads {} s", run.Time);
    for (const CurrencyDefinition& coins : run.CurrencyContainer.CurrencyDefinitions())
        if (!(coins.Amount() >= 0 && coins.Amount() <= MostRunCurrency))
            return fmt::format("its wallet holds {} {}", coins.Amount(), coins.Id());
    if (run.Characters.empty())
        return "it has no player";
    for (const CharacterBattleGameData& character : run.Characters) {
        const Vec3& at = character.Position;
        if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z))
            return fmt::format("character {} stands nowhere", character.Id);
        if (character.MaxHealth <= 0 || character.MaxHealth > MostHealth || character.Health > MostHealth)
            return fmt::format("character {} has {} of {} health", character.Id, character.Health, character.MaxHealth);
    }
    if (run.Characters.front().IsDead || run.Characters.front().Health <= 0)
        return "its player is dead";
    if (run.EnemiesKilled < 0 || run.ChestsOpen < 0)
        return fmt::format("it counts {} kills and {} chests", run.EnemiesKilled, run.ChestsOpen);
    if (run.CurrentLevel < 1 || run.CurrentLevel > HighestLevel || run.MaxXP < 1 || run.CurrentXP < 0 ||
        run.CurrentXP >= run.MaxXP || run.LevelUpsOwed < 0 || run.LevelUpsOwed >= run.CurrentLevel)
        return fmt::format("its player is at level {} with {} of {} experience and {} cards owed", run.CurrentLevel,
                           run.CurrentXP, run.MaxXP, run.LevelUpsOwed);
    return {};
}

} // namespace

void GameRunService::Preprocess() {
    try {
        if (const std::optional<std::string> text = Files::Data().ReadIfExists(CacheFile, MostSnapshotBytes))
            _restoredBattleGameData = FromJsonText<BattleGameData>(*text);
    } catch (const std::runtime_error& error) {
        Reject(error.what());
    }
    if (!_restoredBattleGameData)
        return;
    if (!IsGameRunCacheAvailable())
        return Remove();
    const std::string& runId = _restoredBattleGameData->RunId;
    if (!runId.empty() && runId == Preferences::Get().GetString(SettledRunKey)) {
        // The game ended between paying the run out and removing its snapshot.
        OrrowinLogger::Log(fmt::format("The stored run {} has been paid out already, and is removed", runId));
        return Remove();
    }

    // So that losing focus again before the next wave stores the same restart time.
    _timeLastEnemyWaves.push_back(_restoredBattleGameData->Time + SecondsBeforeWave);
    ValidateNumbers();
    ValidateStage(INT32_MAX);
    ValidateWeaponLevels([](WeaponType) { return INT32_MAX; });
}

void GameRunService::ValidateNumbers() {
    if (!_restoredBattleGameData)
        return;
    if (const std::string problem = ProblemWith(*_restoredBattleGameData); !problem.empty())
        Reject(problem);
}

bool GameRunService::IsGameRunCacheAvailable() const {
    return _restoredBattleGameData && _restoredBattleGameData->Version == Device::ApplicationVersion();
}

bool GameRunService::IsDatabaseName(std::string_view databaseName) const {
    return _restoredBattleGameData && _restoredBattleGameData->DatabaseName == databaseName;
}

const BattleGameData* GameRunService::GetBattleGameData() const {
    return _restoredBattleGameData ? &*_restoredBattleGameData : nullptr;
}

void GameRunService::ValidateStage(int stageCount) {
    if (_restoredBattleGameData && (GetBattleDataLevel() < 0 || GetBattleDataLevel() >= stageCount))
        Reject(fmt::format("there is no stage {}", GetBattleDataLevel()));
}

void GameRunService::ValidateWeaponLevels(const std::function<int(WeaponType)>& levelCountOf) {
    if (!_restoredBattleGameData)
        return;
    for (const CharacterBattleGameData& character : _restoredBattleGameData->Characters)
        for (const WeaponBattleGameData& weapon : character.WeaponsData)
            if (weapon.CurrentLevel < 0 || weapon.CurrentLevel > levelCountOf(weapon.Type))
                return Reject(fmt::format("{} has no level {}", EnumName(weapon.Type), weapon.CurrentLevel));
}

void GameRunService::ValidateTime(float stageLength) {
    if (_restoredBattleGameData && _restoredBattleGameData->Time >= stageLength)
        Reject(fmt::format("its clock reads {} s, and the stage ends at {} s", _restoredBattleGameData->Time,
                           stageLength));
}

void GameRunService::BeginRun() {
    if (!_isLoadRequested)
        _runId = NewRunId();
}

void GameRunService::RequestLoad() {
    _isLoadRequested = true;
    if (_restoredBattleGameData)
        _runId = _restoredBattleGameData->RunId.empty() ? NewRunId() : _restoredBattleGameData->RunId;
}

void GameRunService::Store(const std::optional<BattleGameData>& battleGameData) {
    if (!battleGameData)
        return;
    // The store has said so already, and a run ahead of the save on the disk could pay twice for a revive.
    if (!Preferences::Get().Flush()) {
        OrrowinLogger::Log("The run is not stored while progress cannot be saved");
        return OnNotStored.Invoke();
    }
    try {
        Files::Data().Write(CacheFile, ToJsonText(*battleGameData));
    } catch (const FileError& error) {
        OrrowinLogger::LogError(fmt::format("The run could not be stored. {}", error.what()));
        return OnNotStored.Invoke();
    }
    _restoredBattleGameData = battleGameData;
    OrrowinLogger::Log("Game Run Cache Saved");
}

void GameRunService::ClearSavedData() {
    ClearWaveTime();
    const std::string& settled = !_runId.empty() || !_restoredBattleGameData ? _runId : _restoredBattleGameData->RunId;
    if (!settled.empty())
        Preferences::Get().SetString(SettledRunKey, settled);
    const bool isSaveOnDisk = Preferences::Get().Flush();
    if (!IsGameRunCacheAvailable())
        return;
    OrrowinLogger::Log("Game Run Cache DELETED");
    if (isSaveOnDisk)
        Remove();
    else
        Forget();
}

void GameRunService::SaveWaveTime(float waveTime) {
    if (_timeLastEnemyWaves.size() >= NUMBER_OF_WAVES_TO_BACK)
        _timeLastEnemyWaves.erase(_timeLastEnemyWaves.begin());
    _timeLastEnemyWaves.push_back(waveTime);
}

float GameRunService::GetWaveToRestartTime() const {
    const float time =
        _timeLastEnemyWaves.empty() ? 0 : std::max(_timeLastEnemyWaves.front() - SecondsBeforeWave, 0.0f);
    OrrowinLogger::Log(fmt::format("Saved Wave Time: {}", time));
    return time;
}

bool GameRunService::IsSaveRunServiceEnabled() const {
    return Preferences::Get().GetInt(EnabledKey, 1) == 1;
}

void GameRunService::SetSaveRunServiceEnabled() {
    Preferences::Get().SetInt(EnabledKey, IsSaveRunServiceEnabled() ? 0 : 1);
}

// Kept aside as a damaged save is, for whoever wants to see what went wrong.
void GameRunService::Reject(std::string_view reason) {
    std::string kept;
    for (int number = 1; kept.empty() || Files::Data().Exists(kept); ++number)
        kept = fmt::format("gameRunCache.damaged-{}.json", number);
    OrrowinLogger::LogError(
        fmt::format("The stored run in {} cannot be used and is kept as {}: {}", CacheFile, kept, reason));
    ClearWaveTime();
    Forget();
    try {
        Files::Data().Rename(CacheFile, kept);
    } catch (const FileError& error) {
        OrrowinLogger::LogError(error.what());
        Remove();
    }
}

void GameRunService::Forget() {
    _restoredBattleGameData.reset();
    _isLoadRequested = false;
}

void GameRunService::Remove() {
    Forget();
    try {
        Files::Data().Remove(CacheFile, Folder::Room::KeptForNext); // for the next run's first store
    } catch (const FileError& error) {
        OrrowinLogger::LogError(error.what());
    }
}

} // namespace Game
