/*
 * Loads the stage setup and tells which map, level data, enemy factors and enemy kinds a stage
 * uses. Initialize fetches the hosted document or falls back to the shipped one, and Apply keeps
 * its first setup and rebuilds the table of enemy substitutes. SetConfigStage then copies one row
 * into CurrentStageConfig, which the factor and enemy queries read; until then they answer 1 and
 * the original kind. The map and level lookups take an index instead and read the rows directly.
 */
#include "flow/meta/StageManager.h"

#include "core/OrrowinLogger.h"
#include "data/GameDataManager.h"
#include "data/ShippedData.h"
#include "data/backend/KeptText.h"
#include "data/backend/RealTimeDatabaseService.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/EnemyVisualData.h"
#include "flow/meta/MicroAchievementsService.h"
#include "platform/base/Text.h"
#include "platform/storage/Json.h"

namespace Game {
namespace {

constexpr int StageCountWithoutSetup = 2;
constexpr float FullSurvivalSeconds = 900;

// Each stage's name is the key of its best time in the player's save.
void RequireKeepableNames(const CVStageSetup& document) {
    // An empty list is left to Apply, which throws for it.
    if (document.StageSetup.empty())
        return;
    // Only the first setup is checked, since that is the one Apply keeps.
    const std::vector<StageConfig>& rows = document.StageSetup.front().data;
    for (std::size_t row = 0; row < rows.size(); ++row)
        KeptText::Require(fmt::format("StageSetup[0].data[{}].Name", row), rows[row].Name);
}

} // namespace

void StageManager::Awake() {
    // A manager that is not the current instance removes its own object, so the loaded setup stays
    // in one place.
    if (Instance() != this)
        return Destroy(Host());
    KeepAcrossScenes(Host());
}

// A failed read, a missing document, bad JSON and a refused name all throw inside the try, so one
// handler covers them by applying the shipped setup. An error in the shipped document is not
// caught here.
Task<> StageManager::Initialize(std::string stageSetupName) {
    OrrowinLogger::Log("[StageManager] Load StageSetup.");
    try {
        // The name becomes part of the database path, so it is checked before the path is built.
        ShippedData::RequireSafeName(stageSetupName);
        const std::string path = "/GameData/" + stageSetupName;
        const DatabaseRead read = co_await Services::Get<RealTimeDatabaseService>().Read(path);
        if (read.failure)
            throw std::runtime_error("the read failed: " + *read.failure);
        // A read can succeed and still bring no document, so this case gets its own message in the
        // log.
        if (!read.json)
            throw std::runtime_error("there is no such document");
        OrrowinLogger::LogGreen("[StageManager] StageSetup loaded. " + stageSetupName);
        const auto document = FromJsonText<CVStageSetup>(*read.json);
        // Has to come before Apply, so that a document with an unusable name replaces nothing of
        // the current setup.
        RequireKeepableNames(document);
        Apply(document);
    } catch (const std::exception& error) {
        OrrowinLogger::LogWarning(
            fmt::format("[StageManager] StageSetup \"{}\" cannot be read, so the shipped one serves: {}",
                        stageSetupName, error.what()));
        Apply(FromJsonText<CVStageSetup>(ShippedData::Read(ShippedData::StageSetupName)));
    }
    // A run would get the built-in stages for a setup without rows; the menu needs them before that.
    if (GameDataManager* data = GameDataManager::Instance())
        data->LoadStageSetup();
}

void StageManager::Apply(const CVStageSetup& document) {
    if (document.StageSetup.empty())
        throw std::invalid_argument("its StageSetup list is empty");
    CurrentStageSetup = document.StageSetup.front();

    // Cleared first, so that no substitute from an earlier document survives a second Apply.
    _enemyModes.clear();
    for (const EnemyModes& sheet : document.EnemyModes)
        for (const EnemyMode& row : sheet.data)
            AddEnemyMode(row);

    for (const auto& [type, modes] : _enemyModes) {
        std::vector<std::string> entries;
        for (const auto& [mode, substitute] : modes)
            entries.push_back(mode + ": " + substitute);
        Console::Log(fmt::format("EnemyType: {}, Modes: {}", EnumName(type), Join(entries, ", ")));
    }
}

void StageManager::AddEnemyMode(const EnemyMode& row) {
    const std::optional<EnemyType> original = ParseEnum<EnemyType>(row.Original);
    // A row for an unknown kind is skipped, and the other rows still load.
    if (!original)
        return OrrowinLogger::LogWarning("Unknown enemy type: " + row.Original);
    // The whole entry is assigned, so when a kind has two rows the later one replaces the earlier.
    _enemyModes[*original] = {
        {"Mode1", row.Mode1}, {"Mode2", row.Mode2}, {"Mode3", row.Mode3}, {"Mode4", row.Mode4}, {"Mode5", row.Mode5}};
}

int StageManager::GetStageCount() const {
    const bool hasRows = CurrentStageSetup && !CurrentStageSetup->data.empty();
    return hasRows ? static_cast<int>(CurrentStageSetup->data.size()) : StageCountWithoutSetup;
}

// With 3 rows, indexes 0 to 2 pass, while -1 and 3 throw. The reference points into
// CurrentStageSetup, so it must not be held across an Apply.
const StageConfig& StageManager::Row(int levelIndex) const {
    if (!CurrentStageSetup || levelIndex < 0 || levelIndex >= std::ssize(CurrentStageSetup->data))
        throw std::out_of_range(fmt::format("StageSetup has no row {}", levelIndex));
    return CurrentStageSetup->data[levelIndex];
}

void StageManager::SetConfigStage(int level) {
    // Stored as a copy, so the stage being played keeps its numbers even if Apply replaces the
    // setup.
    CurrentStageConfig = Row(level);
}

int StageManager::GetMapIndex(int levelIndex) const {
    return ToInt(Row(levelIndex).MapRef);
}

int StageManager::GetLevelData(int levelIndex) const {
    return ToInt(Row(levelIndex).LevelDataRef);
}

float StageManager::GetStageEnemyHealthFactor() const {
    return CurrentStageConfig ? CurrentStageConfig->EnemyHealthFactor : 1;
}

float StageManager::GetStageEnemySpeedFactor() const {
    return CurrentStageConfig ? CurrentStageConfig->EnemySpeedFactor : 1;
}

float StageManager::GetStageEnemyAttackFactor() const {
    return CurrentStageConfig ? CurrentStageConfig->EnemyAttackFactor : 1;
}

EnemyType StageManager::GetEnemyType(EnemyType original) const {
    const auto modes = _enemyModes.find(original);
    if (!CurrentStageConfig || modes == _enemyModes.end())
        return original;
    // The stage's EnemySpriteMode is the key into the kind's five modes; a mode outside them finds
    // nothing and keeps the original.
    const auto substitute = modes->second.find(CurrentStageConfig->EnemySpriteMode);
    // A name that parses to no kind also leaves the original in place.
    return substitute == modes->second.end() ? original : ParseEnum<EnemyType>(substitute->second).value_or(original);
}

StageManager::EnemySubstitute StageManager::GetEnemyTypeAndScale(EnemyType originalEnemyType,
                                                                 const EnemyVisualData& originalVisualData,
                                                                 float onlineScale, int /*levelIndex*/) const {
    const EnemyType type = GetEnemyType(originalEnemyType);
    if (type == originalEnemyType)
        return {type, onlineScale, &originalVisualData};
    const EnemyVisualData& visualData = EnemyExtensions::GetEnemyVisualData(type);
    // Carries over how far the online scale departs from the original's own, which is the divisor
    // and so must not be 0. With 1.5 online, 1 for the original and 2 for the substitute, the
    // result is 3.
    return {type, visualData.scale * (onlineScale / originalVisualData.scale), &visualData};
}

// Reports 900 seconds, or 15 minutes, for each row under its Name, the same key that
// RequireKeepableNames checks. Without a setup it does nothing.
void StageManager::SetupMicroAchievementPerLevel() {
    if (!CurrentStageSetup)
        return;
    for (const StageConfig& stage : CurrentStageSetup->data)
        Services::Get<MicroAchievementsService>().UpdateLongestSurvivalTime(stage.Name, FullSurvivalSeconds);
}

} // namespace Game
