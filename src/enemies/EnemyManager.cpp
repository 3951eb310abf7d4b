/*
 * Prepares a run's enemies and feeds the level's rows to the spawners. Initialize comes first: it
 * takes the pool and the tuning and readies the spawners. SetupWaves then parts the rows between
 * the map's trigger volumes and the timetable, which hands each due row back to SpawnEnemyWave.
 * Beside that path, CountDamage adds up totals that TrackGameEvents reports and
 * ResetTrackGameEvents sets to zero.
 */
#include "enemies/EnemyManager.h"

#include "combat/characters/CharacterService.h"
#include "core/assets/ConfigMap.h"
#include "core/pools/PoolManager.h"
#include "core/time/TimeService.h"
#include "data/GameDataManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/ScriptableEnemyConfig.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/waves/EnemySpawningTrigger.h"
#include "enemies/waves/EventSpawnerService.h"
#include "enemies/waves/LevelData.h"
#include "enemies/waves/WaveTimetable.h"
#include "flow/GameModeHolder.h"
#include "flow/meta/StageManager.h"
#include "platform/base/Text.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "services/analytics/AnalyticsService.h"
#include "services/debug/DebugOptions.h"

namespace Game {
namespace {

std::optional<int> Attribute(const std::string& key) {
    int value = 0;
    // A missing attribute gives nullopt rather than 0, so a caller can tell it from a stored 0 and
    // choose its own fallback.
    return GameDataManager::Instance()->TryGetGameAttributeSlow(key, value) ? std::optional(value) : std::nullopt;
}

// As the run took the level from the game database.
std::string LevelPlace() {
    const StageManager* stages = StageManager::Instance();
    const int stage = GameModeHolder::LevelChoice;
    // The choice is checked before it serves as an index. Without a stage setup, or with a choice
    // outside its list, the place is named without a number.
    if (!stages || !stages->CurrentStageSetup || stage < 0 || stage >= std::ssize(stages->CurrentStageSetup->data))
        return "LevelData";
    return fmt::format("LevelData[{}]", stages->GetLevelData(stage));
}

void AddSaturating(int& total, int amount) {
    // A double holds the sum of two 32-bit ints exactly, so the addition itself cannot overflow;
    // ToInt then has to bring the result back into an int.
    total = ToInt(static_cast<double>(total) + amount);
}

} // namespace

void EnemyManager::Initialize() {
    _poolController = PoolManager::Instance()->GetPool("Enemy");
    const ScriptableEnemyConfig& config = Config();
    FollowSpeed = config.FollowSpeed;
    SwarmSpeed = config.SwarmSpeed;

    const auto& characters = Services::Get<CharacterService>().Characters;
    SceneObject* const player = characters.IsEmpty() ? nullptr : &characters[0]->Transform();
    Services::Get<EnemySpawnerService>().InitializationAtLevel(player, config.SpawnRadius, config.AgentRadius,
                                                               config.Mass);
    Services::Get<EventSpawnerService>().Reset();
    _isInitialized = true;
    // Drops the list of visible enemies, so the first query of the run makes a new search.
    CleaVisibleEnemiesVariables();

    // Without the attribute the field keeps the value that it had.
    if (const std::optional<int> seconds = Attribute("TimeToNaturalDeath"))
        TimeToNaturalDeath = static_cast<float>(*seconds);
    _useEnemyOriginalScale = Attribute("UseEnemyOriginalScale").value_or(0);
    // The fallback is 1, not the field's initial 4: without the attribute enemies steer in every
    // physics step.
    FrameIntervalEnemyMovement = Attribute("FrameIntervalEnemyMovement").value_or(1);
    // Update copies the interval back from this option, so without this line the attribute's value
    // would be lost at the next Update.
    Services::Get<DebugOptions>().EnemyMovementInterval.Set(FrameIntervalEnemyMovement);
}

IPoolController* EnemyManager::Pool() const {
    return _poolController;
}

const ScriptableEnemyConfig& EnemyManager::Config() const {
    return *ConfigMap::enemyConfig;
}

void EnemyManager::Update() {
    if (_isInitialized)
        FrameIntervalEnemyMovement = Services::Get<DebugOptions>().EnemyMovementInterval.Value();
}

void EnemyManager::SetupWaves(const LevelData& level, std::optional<float> resumeTime) {
    // Must come before the loop: it empties the triggers of their old waves and fills the
    // dictionary in which the rows below look up theirs.
    FindTriggers();
    _levelRows = level.Data;
    _levelPlace = LevelPlace();
    WaveTimetable::Schedule schedule;
    for (const EnemyWave& row : level.Data) {
        const float time = static_cast<float>(row.Time);
        // A row called "Unknown", in any letter case, is dropped only at time 0; at other times it
        // is treated like the rest.
        if (row.Time == 0 && EqualsIgnoreCase(row.Name, "Unknown"))
            continue;
        // A negative time marks a row that waits for its trigger, and it is passed over if no
        // active trigger has that name. Resuming does not filter these rows: with a resume time of
        // 120, a row at 119 is dropped, one at 120 is scheduled, and one at -1 still goes to its
        // trigger.
        if (row.Time < 0) {
            if (EnemySpawningTrigger* trigger = FindTriggerByName(row.Trigger))
                trigger->AddWave(row);
        } else if (time >= resumeTime.value_or(0)) {
            // The schedule keeps the row's address, so the loop has to go by reference; the
            // address of a loop copy would dangle.
            schedule.emplace_back(time, &row);
        }
    }

    WaveTimetable& timetable = Services::Get<WaveTimetable>();
    timetable.Initialize(this, [this](const EnemyWave* row) { SpawnEnemyWave(*row); });
    timetable.ScheduleEvents(schedule);
}

void EnemyManager::FindTriggers() {
    _triggerDictionary.clear();
    if (!TriggersParent)
        return;
    // Inactive triggers lose their old waves too, but only active ones can be found by name. Of
    // two with the same name the first one wins, as try_emplace does not overwrite.
    for (EnemySpawningTrigger* trigger : TriggersParent->GetAllInChildren<EnemySpawningTrigger>()) {
        trigger->ClearWaves();
        if (trigger->Host().IsActiveInHierarchy())
            _triggerDictionary.try_emplace(trigger->Host().name, trigger);
    }
}

void EnemyManager::SpawnEnemyWave(const EnemyWave& row) {
    if (Contains(row.Name, "Event_"))
        Services::Get<EventSpawnerService>().SpawnEvent(row);
    else
        StartRoutine(Services::Get<EnemySpawnerService>().SpawnEnemyWave(row));
}

void EnemyManager::SetupTutorialWaves(const LevelData& level) {
    if (!level.Data.empty())
        StartRoutine(Services::Get<EnemySpawnerService>().SpawnEnemyWave(level.Data.front()));
}

std::string EnemyManager::PlaceOf(const EnemyWave& row) const {
    // The row may lie outside the level's array. The built-in < promises no order between pointers
    // into different arrays, but std::less does, and the subtraction below is only valid inside
    // the array.
    const std::less<const EnemyWave*> before;
    const EnemyWave* const first = _levelRows.data();
    if (before(&row, first) || !before(&row, first + _levelRows.size()))
        return fmt::format("The row of {} at {} s", row.Name, row.Time);
    return fmt::format("{}.Data[{}]", _levelPlace, &row - first);
}

EnemySpawningTrigger* EnemyManager::FindTriggerByName(std::string_view name) const {
    const auto found = _triggerDictionary.find(name);
    return found == _triggerDictionary.end() ? nullptr : found->second.Get();
}

Vec3 EnemyManager::GetTriggerPosition(std::string_view name) const {
    const EnemySpawningTrigger* trigger = FindTriggerByName(name);
    return trigger ? trigger->Host().Position() : Vec3{};
}

void EnemyManager::DeSpawnAllEnemies() {
    for (EnemyBase* enemy : GetActiveEnemies())
        enemy->Despawn();
}

void EnemyManager::CountDamage(int amount, DamageType damageType) {
    // Relies on the order of the enumerators: everything up to and including CollisionPlayer is
    // the player's. A new damage type has to be placed on the right side of it.
    const bool isPlayers = damageType <= DamageType::CollisionPlayer;
    AddSaturating(TotalDamageInflictedToEnemies, amount);
    AddSaturating(isPlayers ? TotalDamageInflictedToEnemiesByPlayer : TotalDamageInflictedToEnemiesByAICO, amount);
}

void EnemyManager::TrackGameEvents() const {
    const int total = TotalDamageInflictedToEnemies;
    // A run without damage reports 0 instead of dividing by zero. The factor 100.0 makes the sum a
    // double, so a large share cannot overflow: 50 of 200 gives 25.
    const auto percentOfTotal = [total](int share) { return total == 0 ? 0 : ToInt(share * 100.0 / total); };
    auto& analytics = Services::Get<AnalyticsService>();
    analytics.TrackGameEvent("TotalDamageInflictedToEnemies", total);
    analytics.TrackGameEvent("DamageInflictedPlayer", percentOfTotal(TotalDamageInflictedToEnemiesByPlayer));
    analytics.TrackGameEvent("DamageInflictedAICO", percentOfTotal(TotalDamageInflictedToEnemiesByAICO));
    analytics.TrackGameEvent("TotalDamageInflictedToEnemiesByAICO", TotalDamageInflictedToEnemiesByAICO);
    analytics.TrackGameEvent("TotalDamageInflictedToEnemiesByPlayer", TotalDamageInflictedToEnemiesByPlayer);
}

void EnemyManager::ResetTrackGameEvents() {
    TotalDamageInflictedToEnemies = TotalDamageInflictedToEnemiesByAICO = TotalDamageInflictedToEnemiesByPlayer = 0;
}

void EnemyManager::OnGUI() {
    float time = 0;
    const EnemyWave* const* next = nullptr;
    if (!showDebug || !Services::Get<WaveTimetable>().TryGetNextEventInfo(time, next))
        return;
    const EnemyWave* const row = *next;
    const float height = Screen::Size().y, textSize = std::floor(height / 50);
    // A time of 0 shows no wait, where the subtraction would give a negative one. A row due at 95
    // s shows 5.00 when the level clock stands at 90.
    const float wait = time == 0 ? 0 : time - Services::Get<TimeService>().LevelTime();
    Overlay::Label({10, height - 450}, fmt::format("Next wave in: {:.2f}s", wait), Colors::Green, textSize);
    Overlay::Label({10, height - 400},
                   fmt::format("Time {} Name: {} minCount {} ", row->Time, row->Name, row->MinimumCount), Colors::Green,
                   textSize);
}

} // namespace Game
