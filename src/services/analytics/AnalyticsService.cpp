/*
 * Turns moments of play into named analytics events and sends them to several sinks. The tracking
 * methods build an event's name from parts, often headed by the current stage, and private helpers
 * add the value, such as the time in the stage or the running clock. The events then pass through
 * a few methods that loop over the sinks. Between calls the service keeps the number of the
 * current mini-boss and the times of some moments, while Preferences remembers what is reported
 * only once per installation.
 */
#include "services/analytics/AnalyticsService.h"

#include "combat/characters/PlayerManager.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/CurrencyService.h"
#include "core/time/TimeService.h"
#include "flow/GameManager.h"
#include "flow/GameModeHolder.h"
#include "platform/storage/Preferences.h"
#include "services/analytics/AnalyticsSinks.h"
#include "services/attribution/SingularEventsManager.h"

namespace Game {

namespace {

// Stored in the player's preferences: under a changed key, an installation would report its first
// time again.
constexpr const char* FtuxCompletedKey = "FTUXCompleted";
constexpr const char* SpireVisitedKey = "SacredSpireVisited";

int LevelTime() {
    return Services::Get<TimeService>().LevelTimeInt.Value();
}

std::string LevelUp(int playerLevel) {
    // Level 3 gives LevelUp03.
    return fmt::format("LevelUp{:02}", playerLevel);
}

// Reports unless this installation already has.
void Once(const std::string& key, std::invocable auto report) {
    Preferences& preferences = Preferences::Get();
    if (preferences.HasKey(key))
        return;
    // The key is set only after the report, because the report may look at it: Ftux sends nothing
    // once FtuxCompletedKey is there, so the other order would silence the completion event
    // itself. Flushing at once keeps the mark if the game ends abruptly.
    report();
    preferences.SetInt(key, 1);
    preferences.Flush();
}

} // namespace

void AnalyticsService::Preprocess() {
    // Until this has run there are no sinks, and an event goes nowhere. Each event reaches them in
    // this order.
    _analytics.push_back(std::make_unique<GameAnalyticsImplementation>());
    _analytics.push_back(std::make_unique<OrrowinLoggerAnalyticsImplementation>());
    _analytics.push_back(std::make_unique<FirebaseAnalyticsImplementation>());
}

std::string AnalyticsService::ToStageFormat(int stage) {
    // Stages count from 0 in the code and from 1 in the reports: 0 gives Stage01, 9 gives Stage10.
    return fmt::format("Stage{:02}", stage + 1);
}

std::string AnalyticsService::CurrentStage() {
    return ToStageFormat(GameModeHolder::LevelChoice);
}

void AnalyticsService::TrackDesignEvent(const Parts& parts, float value) {
    for (const auto& sink : _analytics)
        sink->TrackDesignEvent(parts, value);
}

void AnalyticsService::TrackProgressionEvent(ProgressionStatus status, const Parts& parts, std::optional<int> score) {
    for (const auto& sink : _analytics)
        sink->TrackProgressionEvent(status, parts, score);
}

void AnalyticsService::TrackCustomDimensions(const std::string& dimension1, const std::string& dimension2,
                                             const std::string& dimension3) {
    for (const auto& sink : _analytics)
        sink->TrackCustomDimensions(dimension1, dimension2, dimension3);
}

void AnalyticsService::TrackStageStart() {
    // Numbers the mini-bosses afresh in each stage.
    _miniBossCount = 0;
    Progress(ProgressionStatus::Start);
}

void AnalyticsService::TrackStageFail() {
    Progress(ProgressionStatus::Fail);
    PlayerManager* player = PlayerManager::Instance();
    // Reads the flag and clears it in one step, so that a second report of the same defeat does
    // not count the fight as lost twice. Without a player only the stage's failure is sent.
    if (player && std::exchange(player->FightingMiniBoss, false))
        TrackMiniBossFail();
    if (player && std::exchange(player->FightingFinalBoss, false))
        TrackFinalBossFail();
}

void AnalyticsService::TrackMiniBossStart() {
    // Raised before the name is built, so the first fight is MiniBoss_01, and MiniBoss() goes on
    // giving that name until the next start.
    ++_miniBossCount;
    Progress(ProgressionStatus::Start, MiniBoss());
}

void AnalyticsService::TrackProgressionPulse(int stageTimeInSeconds) {
    // A pulse goes out as a Start without a score, for example Stage01 and Pulse30.
    TrackProgressionEvent(ProgressionStatus::Start, {CurrentStage(), fmt::format("Pulse{}", stageTimeInSeconds)},
                          std::nullopt);
}

void AnalyticsService::TrackPulse(int time, int playerHealth, int aicoHealth, int enemiesKilled, int currentLevel,
                                  float distanceMoved) {
    const GameManager* game = GameManager::Instance();
    // Checked before anything is sent, so a pulse goes out with all its samples or not at all.
    if (!game)
        throw std::logic_error("A pulse needs a running game");
    const std::pair<const char*, float> samples[] = {
        {"PlayerHealth", playerHealth},      {"AICOHealth", aicoHealth},       {"EnemiesKilled", enemiesKilled},
        {"CurrentLevel", currentLevel},      {"DistanceMoved", distanceMoved}, {"AvgFPS", game->AvgFPS30s()},
        {"LowestFPS", game->LowestFPS30s()},
    };
    // Stage and pulse are joined into one part, as in Stage01:Pulse60, and each sample becomes an
    // event of its own beneath it.
    const std::string pulse = fmt::format("{}:Pulse{}", CurrentStage(), time);
    for (const auto& [name, value] : samples)
        TrackDesignEvent(Parts{pulse, name}, value);
}

void AnalyticsService::TrackLevelUpStarted(int playerLevel) {
    Count({CurrentStage(), LevelUp(playerLevel), "Time"}, LevelTime());
}

void AnalyticsService::TrackLevelUpSelection(const std::string& character, const std::string& weapon, int playerLevel) {
    // Character and weapon make two events of the same shape, told apart only by the name after
    // Selected.
    for (const std::string& choice : {character, weapon})
        Count({CurrentStage(), LevelUp(playerLevel), "Selected" + choice}, LevelTime());
}

void AnalyticsService::TrackLevelUpSkillCounts(int playerActive, int aicoActive, int playerPassive, int aicoPassive,
                                               int playerLevel) {
    // Active and passive skills are added up: 3 and 2 are reported as 5.
    Count({CurrentStage(), LevelUp(playerLevel), "PlayerSkillCount"}, playerActive + playerPassive);
    Count({CurrentStage(), LevelUp(playerLevel), "AICOSkillCount"}, aicoActive + aicoPassive);
}

void AnalyticsService::TrackPlayerHP(int playerHealth, int playerLevel, int enemiesKilled) {
    // The health is part of the name and not the value, so each amount has its own events, such as
    // PlayerHP50 with the time, level and kills at that moment.
    const std::string health = fmt::format("PlayerHP{}", playerHealth);
    Count({CurrentStage(), health, "Time"}, LevelTime());
    Count({CurrentStage(), health, "CurrentLevel"}, playerLevel);
    Count({CurrentStage(), health, "EnemiesKilled"}, enemiesKilled);
}

void AnalyticsService::TrackChestPickUp() {
    // Taken from Clock::Now, the clock that Since subtracts from, and not from the stage's time,
    // which is what the event itself carries.
    _chestPickupTime = Clock::Now();
    Count({CurrentStage(), "Chest", "PickUp"}, LevelTime());
}

void AnalyticsService::TrackDefeatPopupShow() {
    _adSuggestedTime = Clock::Now();
    Count({CurrentStage(), "Revive", "DefeatPopupShow"}, LevelTime());
}

void AnalyticsService::TrackSacredSpireAccessed() {
    // Only this event is limited to the first visit; the two below go out each time.
    Once(SpireVisitedKey, [this] { Moment({"SacredSpire", "1stVisit"}); });
    Moment({"SacredSpire", "FeatureAccessed", "Time"});
    const float coins = Services::Get<CurrencyService>().GetCurrencyAmount(CurrencyIds::SoftCurrency).Amount();
    // The fraction is cut off: 12.9 coins count as 12.
    Count({"SacredSpire", "FeatureAccessed", "Coins"}, static_cast<int>(coins));
}

void AnalyticsService::TrackStage1stVisit(int stage) {
    // Each stage has its own key: stage 2 is remembered as Stage03Visited.
    Once(ToStageFormat(stage) + "Visited", [&] { StageUnlock(stage, "1stVisit"); });
}

void AnalyticsService::TrackFtuxStage1FTUXComplete() {
    // Singular is told within the same guard, so it too hears of the completion once per
    // installation.
    Once(FtuxCompletedKey, [this] {
        Ftux({"Stage_1", "FTUXComplete"});
        SingularEventsManager::FtuxComplete();
    });
}

void AnalyticsService::Moment(const Parts& parts) {
    // The value is the running clock and not the time in the stage, so this also suits events
    // outside a stage.
    TrackDesignEvent(parts, static_cast<float>(Clock::Now()));
}

void AnalyticsService::Ftux(Parts parts) {
    // Silent for good once the completion has been stored.
    if (Preferences::Get().HasKey(FtuxCompletedKey))
        return;
    // The list was taken by value, so putting a part in front does not change the caller's.
    parts.insert(parts.begin(), "FTUX");
    Moment(parts);
}

void AnalyticsService::StageUnlock(int stage, const char* step) {
    const std::string label = ToStageFormat(stage);
    // The stage is in the last part too: stage 2 with 1stVisit gives Stage03, Unlock,
    // Stage031stVisit.
    Moment({label, "Unlock", label + step});
}

void AnalyticsService::Since(double start, const char* subject, const char* step) {
    // Whole seconds, with the rest cut off: from 10.2 to 14.9 is 4.
    Count({CurrentStage(), subject, step}, static_cast<int>(Clock::Now() - start));
}

void AnalyticsService::Progress(ProgressionStatus status, const std::string& fight) {
    Parts parts{CurrentStage()};
    // An empty name stands for the stage itself, giving Stage01 alone; with a fight it is Stage01
    // and, say, MiniBoss_02. The score is the time in the stage either way.
    if (!fight.empty())
        parts.push_back(fight);
    TrackProgressionEvent(status, parts, LevelTime());
}

std::string AnalyticsService::MiniBoss() const {
    return fmt::format("MiniBoss_{:02}", _miniBossCount);
}

} // namespace Game
