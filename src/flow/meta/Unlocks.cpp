/*
 * Adds ids to the save's lists of unlocked things and queues the new ones for announcement. The
 * three unlocking functions differ only in the pair of lists that they hand to Unlock.
 */
#include "flow/meta/Unlocks.h"

#include "core/currency/CurrencyIds.h"
#include "core/save/SaveService.h"

namespace Game::Unlocks {
namespace {

PlayerSaveContainer& Save() {
    return Services::Get<SaveService>().Record();
}

void Unlock(std::string_view id, HashArray& unlocked, HashArray& toAnnounce) {
    if (unlocked.AddUnique(id))
        toAnnounce.AddUnique(id);
}

} // namespace

void UnlockStage(std::string_view id) {
    Unlock(id, Save().UnlockedStages, Save().UnlockedStagesNotifications);
}

void UnlockFeature(std::string_view id) {
    Unlock(id, Save().UnlockedFeatures, Save().UnlockedFeaturesNotifications);
}

void UnlockCharacter(std::string_view id) {
    Unlock(id, Save().UnlockedCharacters, Save().UnlockedCharactersNotifications);
}

void ReplayFirstVictory() {
    UnlockStage(LevelIds::Level2);
    UnlockFeature(Spire);
    UnlockCharacter(Clara);
    // Queued directly, because the calls above skip what was already open; where they did queue
    // it, AddUnique leaves a single entry.
    Save().UnlockedStagesNotifications.AddUnique(LevelIds::Level2);
    Save().UnlockedFeaturesNotifications.AddUnique(Spire);
    Save().UnlockedCharactersNotifications.AddUnique(Clara);
}

} // namespace Game::Unlocks
