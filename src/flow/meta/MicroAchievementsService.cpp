/*
 * Records survival times, reached goals and claimed rewards in the save record. A run's time goes
 * in through UpdateLongestSurvivalTime, CheckAchievementLock compares the best time with a goal
 * and unlocks it, and ClaimAchievementReward pays it out. The service holds no state of its own in
 * these methods, so each answer comes from the record as it is now.
 */
#include "flow/meta/MicroAchievementsService.h"

#include "core/OrrowinLogger.h"
#include "core/currency/CurrencyService.h"
#include "core/save/SaveService.h"
#include "enemies/waves/LevelManager.h"
#include "flow/meta/MicroAchievement.h"
#include "flow/meta/SaveEntries.h"

namespace Game {
namespace {

PlayerSaveContainer& Record() {
    return Services::Get<SaveService>().Record();
}

} // namespace

std::optional<float> MicroAchievementsService::GetLongestSurvivalTime(const std::string& levelId) const {
    return SaveEntries::Find(Record().LongestSurvivalTimePerStage, levelId);
}

void MicroAchievementsService::UpdateLongestSurvivalTime(const std::string& levelId, float time) {
    const std::optional<float> best = GetLongestSurvivalTime(levelId);
    // Only a longer time is stored and saved: with a best of 120, another 120 is dropped and 121
    // replaces it. A stage without a time takes the first one it gets.
    if (best && time <= *best)
        return;
    try {
        SaveEntries::Set(Record().LongestSurvivalTimePerStage, levelId, time);
    } catch (const std::exception& error) {
        OrrowinLogger::LogWarning(fmt::format("MicroAchievementsService Exception => {}", error.what()));
        OrrowinLogger::LogWarning("Failed to add longest survival time for level " + levelId);
        // Rethrown after logging, so the caller learns of the failure and the save below is not
        // reached.
        throw;
    }
    Save();
}

// True means that the goal is reached, and that it has been recorded as unlocked. Asking again
// gives true again without a second entry, though it does ask for another save.
bool MicroAchievementsService::CheckAchievementLock(const MicroAchievement& achievement) {
    if (achievement.Type != MicroAchievementType::Time ||
        achievement.SourceType != MicroAchievementSourceType::Player ||
        achievement.DescribeType != MicroAchievementDescribeType::Survive)
        return false;
    // Times are kept by stage name while a goal holds the stage's index, hence the lookup. For a
    // goal of 300 seconds, a best of 299.5 fails and 300 passes; no time at all fails too.
    const std::optional<float> best = GetLongestSurvivalTime(LevelManager::RetrieveLevelName(achievement.LevelId));
    if (!best || *best < static_cast<float>(achievement.requiredAmount))
        return false;
    AddAchievement(achievement);
    return true;
}

void MicroAchievementsService::AddAchievement(const MicroAchievement& achievement) {
    Record().UnlockedMicroAchievements.AddUnique(achievement.Id);
    Save();
}

bool MicroAchievementsService::AchievementUnlocked(const std::string& id) const {
    return Record().UnlockedMicroAchievements.Contains(id);
}

bool MicroAchievementsService::HasClaimedAchievementReward(const std::string& id) const {
    return Record().ClaimedMicroAchievements.Contains(id);
}

void MicroAchievementsService::ClaimAchievementReward(const MicroAchievement& achievement) {
    // The reward type is tested first, so a goal that cannot be paid is not marked as claimed.
    // AddUnique then marks the claim and tells whether it is new, so a repeated claim pays
    // nothing.
    if (achievement.RewardType != MicroAchievementRewardType::Currency ||
        !Record().ClaimedMicroAchievements.AddUnique(achievement.Id))
        return;
    Services::Get<CurrencyService>().AddCurrencyAmount(
        CurrencyIds::SoftCurrency, static_cast<float>(achievement.RewardAmount), /*forceSave=*/false);
    // The claim mark and the coins are both in the record by now, so this one write stores them
    // together.
    Services::Get<SaveService>().SaveNow();
}

void MicroAchievementsService::Save() {
    Services::Get<SaveService>().Save();
}

} // namespace Game
