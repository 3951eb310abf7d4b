#include "core/save/GameRunService.h"

#include <random>

#include "core/OrrowinLogger.h"
#include "core/save/BattleGameDataReader.h"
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

// Bytes. A snapshot takes a few thousand.
constexpr std::size_t MostSnapshotBytes = 1 << 20;

std::string NewRunId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}", entropy(), entropy());
}

} // namespace

void GameRunService::Preprocess() {
    std::optional<std::string> text;
    std::vector<std::string> odd;
    try {
        text = Files::Data().ReadIfExists(CacheFile, MostSnapshotBytes);
        if (text)
            _restoredBattleGameData = ReadBattleGameData(*text, odd);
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
    if (!odd.empty())
        KeepOddCopy(*text, odd);

    // So that losing focus again before the next wave stores the same restart time.
    _timeLastEnemyWaves.push_back(_restoredBattleGameData->Time + SecondsBeforeWave);
}

// The file stays as it is until the next store writes the run whole.
void GameRunService::KeepOddCopy(const std::string& text, const std::vector<std::string>& odd) {
    // A launch that ends before the next store finds the same file again.
    const auto holdsIt = [&text](const std::string& kept) {
        try {
            return Files::Data().ReadIfExists(kept, text.size()) == text;
        } catch (const FileError&) {
            return false; // something else
        }
    };
    std::string kept;
    bool isKept = false;
    for (int number = 1; !isKept && (kept.empty() || Files::Data().Exists(kept)); ++number) {
        kept = fmt::format("gameRunCache.damaged-{}.json", number);
        isKept = holdsIt(kept);
    }
    std::string where = fmt::format("a copy is kept as {}", kept);
    try {
        if (!isKept)
            Files::Data().Write(kept, text, Folder::Room::None);
    } catch (const FileError& error) {
        where = fmt::format("no copy could be kept: {}", error.what());
    }
    OrrowinLogger::LogError(fmt::format("Cells of the stored run in {} take their defaults ({}): {}", CacheFile, where,
                                        fmt::join(odd, "; ")));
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
    if (_restoredBattleGameData && GetBattleDataLevel() >= stageCount)
        LeaveForLater(fmt::format("there is no stage {}", GetBattleDataLevel()));
}

void GameRunService::ValidateWeaponLevels(const std::function<int(WeaponType)>& levelCountOf) {
    if (!_restoredBattleGameData)
        return;
    for (const CharacterBattleGameData& character : _restoredBattleGameData->Characters)
        for (const WeaponBattleGameData& weapon : character.WeaponsData)
            if (weapon.CurrentLevel > levelCountOf(weapon.Type))
                return LeaveForLater(fmt::format("{} has no level {}", EnumName(weapon.Type), weapon.CurrentLevel));
}

void GameRunService::ValidateTime(float stageLength) {
    if (_restoredBattleGameData && _restoredBattleGameData->Time >= stageLength)
        LeaveForLater(fmt::format("its clock reads {} s, and the stage ends at {} s", _restoredBattleGameData->Time,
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
    // The file is all that is left of the stored run, which a later launch may resume.
    if (_isRunKeptForLater) {
        OrrowinLogger::Log(fmt::format("The run is not stored: {} holds a run kept for a later launch", CacheFile));
        return OnKeptForLater.Invoke();
    }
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

// Today's game data may come back to what the run needs: the file stays as it is, and a later launch offers it.
void GameRunService::LeaveForLater(std::string_view reason) {
    OrrowinLogger::Log(fmt::format("The stored run in {} is left for a later launch: today {}", CacheFile, reason));
    const bool wasChosen = _isLoadRequested;
    // The run that starts instead is a new one, and paying it out must not settle the stored one.
    if (wasChosen)
        _runId = NewRunId();
    ClearWaveTime();
    Forget();
    _isRunKeptForLater = true;
    if (wasChosen)
        OnKeptForLater.Invoke();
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
