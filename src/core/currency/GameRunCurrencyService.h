#pragma once

#include "core/Prelude.h"
#include "core/currency/CurrencyContainer.h"
#include "platform/async/Future.h"

namespace Game {

// The wallet of the current run: pick-ups and rewards go in, and EndRun pays it into the lasting balances. An operation
// made before the first StartRun waits for it. From then on each takes effect at once, awaited or not, and its future
// is done on return.
class GameRunCurrencyService : public Service {
public:
    static constexpr float EnemyKillSoftRewardConvertFactor = 0.05f;
    static constexpr int LevelCompleteSoftReward = 50;
    static constexpr int CompanionAliveRewardAmount = 25;
    static constexpr int CompanionNotAliveRewardAmount = 0;
    static constexpr int CompanionAliveHardReward = 35;
    static constexpr int CompanionNotAliveHardReward = 10;

    // Null until the first StartRun; notifies at every change.
    Observable<const CurrencyContainer*> GameRunCurrencyCache;
    int NumOfChestsOpen = 0;

    void StartRun();
    // For a resumed run.
    void SetWallet(CurrencyContainer wallet);
    // Leaves the wallet as it is until the next StartRun.
    Future<> EndRun();
    Future<bool> IsInitialized();

    Future<CurrencyDefinition> GetGameRunCurrencyAmount(std::string id);
    void AddGameRunCurrencyAmount(std::string id, float amount);
    // Whether the wallet held that much.
    Future<bool> SubtractGameRunCurrencyAmount(std::string id, float amount);
    // From the run's soft currency; false when that falls short or no run has started.
    bool Pay(float price);

    static int GetKilledEnemiesSoftReward(int totalEnemiesKilled);
    static int GetCompanionReward(bool isCompanionAlive);
    void CalculateGameRunCurrencyOnCompleteLevel(int totalEnemiesKilled, bool isCompanionAlive);
    // Pays once in a run.
    void CalculateGameRunCurrencyOnDeath(int totalEnemiesKilled, bool isCompanionAlive);
    // The wallet as that would leave it, in whole amounts.
    Future<CurrencyContainer> GetPreviewCurrencyOnDeath(int totalEnemiesKilled, bool isCompanionAlive);

    void AddChestOpenTracking() { ++NumOfChestsOpen; }
    void SetNumOfChestsOpen(int quant) { NumOfChestsOpen = quant; }

private:
    template <class Operation>
    Task<std::invoke_result_t<Operation>> OnceStarted(Operation operation);
    bool Subtract(std::string_view id, float amount);

    CurrencyContainer _wallet;
    bool _hasDied = false;
};

} // namespace Game
