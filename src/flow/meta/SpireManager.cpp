/*
 * Turns the levels in the save into track state, sells the next level of a track and answers
 * queries about levels, values and prices. Awake has to run before the rest, since it fills
 * currentLevel and accumValue; PurchaseNextLevel then moves both on and stores the level. Sales
 * and queries find their track through Track, which logs a type that has none.
 */
#include "flow/meta/SpireManager.h"

#include "core/OrrowinLogger.h"
#include "core/currency/CurrencyService.h"
#include "core/save/SaveService.h"
#include "flow/meta/SaveEntries.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

void SpireManager::Awake() {
    const FastArray<KeyValueSave>& stored = Services::Get<SaveService>().Record().SpireUpgrades;
    for (const auto& [type, track] : spireData.GetAllInstances()) {
        const std::optional<float> level = SaveEntries::Find(stored, EnumName(type));
        // A type absent from the save keeps the level and bonus that its data came with.
        if (!level)
            continue;
        // Written as a negation so that NaN, which fails the comparison, is caught as well.
        if (!(*level >= 0)) { // a damaged save; the screen has no rung below the first
            OrrowinLogger::LogError(
                fmt::format("The spire's stored {} level {} is below 0; none is owned", EnumName(type), *level));
            continue;
        }
        // Levels beyond the data cannot be bought, and one line in the log is enough to say so.
        const int last = std::max(static_cast<int>(track->values.size()) - 1, 0);
        // With 5 values last is 4: a stored 4.5 passes without a log, 5 is logged, and both end at
        // 4.
        if (*level >= static_cast<float>(last + 1))
            OrrowinLogger::LogError(
                fmt::format("The spire's stored {} level {} is beyond its last, {}", EnumName(type), *level, last));
        track->currentLevel = std::min(ToInt(*level), last);
        // This adds to what is there, so the data must arrive with accumValue 0 and Awake must run
        // once. With values 0, 5, 10 and level 2 the sum is 15.
        for (int owned = 0; owned <= track->currentLevel; ++owned)
            track->accumValue += track->GetValueAtLevel(owned);
    }
}

bool SpireManager::TryGetSpire(SpireType type, SpireDataInstance*& track) {
    const auto tracks = spireData.GetAllInstances();
    track = tracks.contains(type) ? tracks.at(type) : nullptr;
    return track != nullptr;
}

bool SpireManager::PurchaseNextLevel(SpireType type, int nextLevel) {
    SpireDataInstance* track = Track(type, "PurchaseNextLevel");
    // A repeated or outdated request names a level that is no longer the next one, and is refused
    // before money moves.
    if (!track || !track->HasMoreLevelToPurchase() || nextLevel != track->currentLevel + 1)
        return false;
    const float price = track->GetPriceAtLevel(nextLevel);
    // Paying comes before the track changes, so a refusal leaves level and bonus as they were. The
    // save is not forced here because SaveLevel writes it once the new level is recorded too.
    if (!Services::Get<CurrencyService>().PayCurrencyAmount(CurrencyIds::SoftCurrency, price, /*forceSave=*/false))
        return false;

    track->accumValue += track->GetValueAtLevel(nextLevel);
    track->currentLevel = nextLevel;
    auto& analytics = Services::Get<AnalyticsService>();
    // Levels start at 0 in the data but at 1 in the events: buying level 1 reports 2. The total
    // must be read after currentLevel has moved, or it would lag by one.
    analytics.TrackSpireEvents(EnumName(type), nextLevel + 1);
    analytics.TrackSpireEvents("TotalSpireLevel", spireData.GetTotalLevel());
    SaveLevel(type, nextLevel);
    return true;
}

void SpireManager::SaveLevel(SpireType type, int level) {
    auto& save = Services::Get<SaveService>();
    SaveEntries::Set(save.Record().SpireUpgrades, EnumName(type), static_cast<float>(level));
    save.SaveNow();
}

int SpireManager::GetCurrentLevel(SpireType type) {
    const SpireDataInstance* track = Track(type, "GetCurrentLevel");
    return track ? track->currentLevel : 0;
}

const std::vector<float>* SpireManager::GetValues(SpireType type) {
    const SpireDataInstance* track = Track(type, "GetValues");
    return track ? &track->GetValues() : nullptr;
}

float SpireManager::GetValueAtLevel(SpireType type, int lvl) {
    const SpireDataInstance* track = Track(type, "GetValueAtLevel");
    return track ? track->GetValueAtLevel(lvl) : 0;
}

float SpireManager::GetSpirePrice(SpireType type, int lvl) {
    const SpireDataInstance* track = Track(type, "GetSpirePrice");
    return track ? track->GetPriceAtLevel(lvl) : 0;
}

// The level passed in is ignored; the track's own currentLevel decides.
bool SpireManager::HasMoreLevelToPurchase(SpireType type, int /*currentLevel*/) {
    const SpireDataInstance* track = Track(type, "HasMoreLevelToPurchase");
    return track && track->HasMoreLevelToPurchase();
}

SpireDataInstance* SpireManager::Track(SpireType type, std::string_view operation) {
    SpireDataInstance* track = nullptr;
    if (!TryGetSpire(type, track))
        OrrowinLogger::Log(fmt::format("{}: Invalid type parameter {}", operation, EnumName(type)));
    return track;
}

} // namespace Game
