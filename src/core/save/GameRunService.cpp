#include "core/save/GameRunService.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace Game {
namespace {

constexpr std::string_view EnabledKey = "CacheServiceEnabled";
constexpr float SecondsBeforeWave = 2;

} // namespace

void GameRunService::Preprocess() {
    try {
        if (const std::optional<std::string> text = Files::Data().ReadIfExists(CacheFile))
            _restoredBattleGameData = FromJsonText<BattleGameData>(*text);
    } catch (const std::runtime_error& error) {
        Reject(error.what());
    }
    if (!_restoredBattleGameData)
        return;
    if (!IsGameRunCacheAvailable())
        return Remove();

    // So that losing focus again before the next wave stores the same restart time.
    _timeLastEnemyWaves.push_back(_restoredBattleGameData->Time + SecondsBeforeWave);
    ValidateStage(INT32_MAX);
    ValidateWeaponLevels([](WeaponType) { return INT32_MAX; });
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

void GameRunService::Store(const std::optional<BattleGameData>& battleGameData) {
    if (!battleGameData)
        return;
    try {
        Files::Data().Write(CacheFile, ToJsonText(*battleGameData));
    } catch (const FileError& error) {
        return OrrowinLogger::LogError(fmt::format("The run could not be stored. {}", error.what()));
    }
    _restoredBattleGameData = battleGameData;
    OrrowinLogger::Log("Game Run Cache Saved");
}

void GameRunService::ClearSavedData() {
    ClearWaveTime();
    if (!IsGameRunCacheAvailable())
        return;
    OrrowinLogger::Log("Game Run Cache DELETED");
    Remove();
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

void GameRunService::Reject(std::string_view reason) {
    OrrowinLogger::LogError(fmt::format("The stored run in {} cannot be used and is removed: {}", CacheFile, reason));
    ClearWaveTime();
    Remove();
}

void GameRunService::Remove() {
    _restoredBattleGameData.reset();
    _isLoadRequested = false;
    try {
        Files::Data().Remove(CacheFile);
    } catch (const FileError& error) {
        OrrowinLogger::LogError(error.what());
    }
}

} // namespace Game
