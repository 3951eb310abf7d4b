/*
 * Copies the state of a run out of the live services into one record, and puts it back. Capture
 * and Restore mirror each other, so a new field of run state needs a line in both. Level, Time,
 * Version, DatabaseName and RunId are recorded here but not applied by Restore.
 */
#include "flow/RunSnapshot.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/pickups/CollectibleManager.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/save/GameRunService.h"
#include "data/GameDataManager.h"
#include "flow/GameModeHolder.h"
#include "platform/hosted/Device.h"

namespace Game::RunSnapshot {

// Reads through PlayerManager's instance and the wallet's cached currency without checks, so both
// must exist when a run is captured.
BattleGameData Capture() {
    const auto& wallet = Services::Get<GameRunCurrencyService>();
    const auto& player = Services::Get<PlayerService>();
    return {.Characters = Services::Get<CharacterService>().GetCharacterData(),
            .Level = GameModeHolder::LevelChoice,
            .Time = Services::Get<GameRunService>().GetWaveToRestartTime(),
            .CurrencyContainer = *wallet.GameRunCurrencyCache.Value(),
            .EnemiesKilled = PlayerManager::Instance()->EnemiesKilledTotal().Value(),
            .ChestsOpen = wallet.NumOfChestsOpen,
            .CurrentLevel = player.CurrentLevel.Value(),
            .MaxXP = player.MaxXp.Value(),
            .CurrentXP = player.CurrentXp.Value(),
            .Version = std::string(Device::ApplicationVersion()),
            .DatabaseName = GameDataManager::GameDataFirebaseJSON,
            .LevelUpsOwed = PlayerManager::Instance()->LevelUpsOwed(),
            .RunId = Services::Get<GameRunService>().CurrentRunId()};
}

void Restore(const BattleGameData& run) {
    Services::Get<CharacterService>().SetCharacterData(run.Characters);

    auto& wallet = Services::Get<GameRunCurrencyService>();
    wallet.SetNumOfChestsOpen(run.ChestsOpen);
    wallet.SetWallet(run.CurrencyContainer);

    PlayerManager::Instance()->EnemiesKilledTotal().Set(run.EnemiesKilled);
    auto& player = Services::Get<PlayerService>();
    // A record may hold the marker MaxXPOfTheLevel instead of an amount. The limit is then looked
    // up for the stored level, so a marked record at level 4 gets GetMaxXpForLevel(4); any other
    // value is taken as it stands.
    player.MaxXp.Set(run.MaxXP == BattleGameData::MaxXPOfTheLevel
                         ? CollectibleManager::Instance()->GetMaxXpForLevel(run.CurrentLevel)
                         : run.MaxXP);
    player.CurrentXp.Set(run.CurrentXP);
    player.CurrentLevel.Set(run.CurrentLevel);
    // Owed level-ups are handed over last, when level and XP already have their restored values.
    PlayerManager::Instance()->OweLevelUps(run.LevelUpsOwed);
}

} // namespace Game::RunSnapshot
