/*
 * Collects what a run earns in a wallet of its own and pays it into the lasting balances at the
 * end. GameRunCurrencyCache points at that wallet and doubles as the sign that a run has started:
 * most operations are wrapped in OnceStarted, which waits for it to be set. Changes to the wallet
 * must be followed by a Sync, since the pointer stays the same and shows nothing of them.
 */
#include "core/currency/GameRunCurrencyService.h"

#include "core/OrrowinLogger.h"
#include "core/currency/CurrencyService.h"
#include "core/save/SaveService.h"

namespace Game {

using CurrencyIds::HardCurrency;
using CurrencyIds::SoftCurrency;

// Polls ten times a second until there is a wallet, then runs the operation and returns its
// result. The operation is taken by value, so it lives in the coroutine while that is suspended;
// what it captures must likewise outlast the caller, which is why ids are captured as strings by
// value.
template <class Operation>
Task<std::invoke_result_t<Operation>> GameRunCurrencyService::OnceStarted(Operation operation) {
    while (!GameRunCurrencyCache.Value())
        co_await WaitForSeconds(0.1f);
    co_return operation();
}

void GameRunCurrencyService::StartRun() {
    // Lets the death reward be paid again in the new run.
    _hasDied = false;
    CurrencyContainer wallet;
    wallet.GetOrAddCurrency(HardCurrency);
    wallet.GetOrAddCurrency(SoftCurrency);
    SetWallet(std::move(wallet));
    NumOfChestsOpen = 0;
}

void GameRunCurrencyService::SetWallet(CurrencyContainer wallet) {
    _wallet = std::move(wallet);
    // The cache holds the address of _wallet, which is the same for every run. It is set once, and
    // later wallets are announced by a Sync.
    if (GameRunCurrencyCache.Value())
        GameRunCurrencyCache.Sync();
    else
        GameRunCurrencyCache.Set(&_wallet);
}

// Call this once per run: the wallet keeps its amounts, so a second call would pay them out again.
Future<> GameRunCurrencyService::EndRun() {
    const auto payOut = [this] {
        const CurrencyContainer wallet = _wallet; // a listener may change the real one
        for (const CurrencyDefinition& earned : wallet.CurrencyDefinitions())
            Services::Get<CurrencyService>().AddCurrencyAmount(earned.Id(), earned.Amount(), /*forceSave=*/false);
        // One save after the loop covers all currencies, which is why the additions above do not
        // force their own.
        Services::Get<SaveService>().Save();
    };
    return Launch(this, OnceStarted(payOut));
}

Future<bool> GameRunCurrencyService::IsInitialized() {
    return Launch(this, OnceStarted([] { return true; }));
}

Future<CurrencyDefinition> GameRunCurrencyService::GetGameRunCurrencyAmount(std::string id) {
    // Asking for an id that the wallet lacks adds it with 0, without notifying listeners.
    return Launch(this, OnceStarted([this, id] { return _wallet.GetOrAddCurrency(id); }));
}

void GameRunCurrencyService::AddGameRunCurrencyAmount(std::string id, float amount) {
    const auto add = [this, id, amount] {
        _wallet.GetOrAddCurrency(id).Add(amount);
        OrrowinLogger::Log(
            fmt::format("[Currency] AddGameRunCurrencyAmount : Added {} {} to GameRunCurrency", amount, id));
        GameRunCurrencyCache.Sync();
    };
    StartTask(this, OnceStarted(add));
}

Future<bool> GameRunCurrencyService::SubtractGameRunCurrencyAmount(std::string id, float amount) {
    return Launch(this, OnceStarted([this, id, amount] { return Subtract(id, amount); }));
}

bool GameRunCurrencyService::Pay(float price) {
    // The check comes first, so before the first run nothing is touched. Unlike the operations
    // that wait, this one answers at once.
    return GameRunCurrencyCache.Value() && Subtract(SoftCurrency, price);
}

bool GameRunCurrencyService::Subtract(std::string_view id, float amount) {
    const bool wasCovered = _wallet.GetOrAddCurrency(id).Subtract(amount);
    // Listeners are notified even if the amount was not covered and the balance stayed as it was.
    GameRunCurrencyCache.Sync();
    return wasCovered;
}

int GameRunCurrencyService::GetKilledEnemiesSoftReward(int totalEnemiesKilled) {
    // Fractions are dropped: 50 kills give 2.5 and so 2, and fewer than 20 give nothing.
    return ToInt(std::floor(static_cast<float>(totalEnemiesKilled) * EnemyKillSoftRewardConvertFactor));
}

int GameRunCurrencyService::GetCompanionReward(bool isCompanionAlive) {
    return isCompanionAlive ? CompanionAliveRewardAmount : CompanionNotAliveRewardAmount;
}

// With 50 kills this adds 2 + 50 = 52 soft, and 35 hard with the companion alive or 10 without.
// Listeners hear of the two additions separately.
void GameRunCurrencyService::CalculateGameRunCurrencyOnCompleteLevel(int totalEnemiesKilled, bool isCompanionAlive) {
    AddGameRunCurrencyAmount(SoftCurrency, GetKilledEnemiesSoftReward(totalEnemiesKilled) + LevelCompleteSoftReward);
    AddGameRunCurrencyAmount(HardCurrency, isCompanionAlive ? CompanionAliveHardReward : CompanionNotAliveHardReward);
}

void GameRunCurrencyService::CalculateGameRunCurrencyOnDeath(int totalEnemiesKilled, bool isCompanionAlive) {
    OrrowinLogger::Log(
        fmt::format("[Currency] CalculateGameRunCurrencyOnDeath :totalEnemiesKilled {} isCompanionAlive {} ",
                    totalEnemiesKilled, isCompanionAlive));
    // The flag is read and set in one step, so a second call before the next StartRun adds
    // nothing. With 50 kills and a living companion the reward is 2 + 25 = 27 soft; death earns no
    // hard currency.
    if (!std::exchange(_hasDied, true))
        AddGameRunCurrencyAmount(SoftCurrency,
                                 GetKilledEnemiesSoftReward(totalEnemiesKilled) + GetCompanionReward(isCompanionAlive));
}

Future<CurrencyContainer> GameRunCurrencyService::GetPreviewCurrencyOnDeath(int totalEnemiesKilled,
                                                                            bool isCompanionAlive) {
    // The reward is worked out now, but the wallet is read only when the operation runs.
    const int added = GetKilledEnemiesSoftReward(totalEnemiesKilled) + GetCompanionReward(isCompanionAlive);
    const auto preview = [this, added] {
        const int soft = _wallet.GetOrAddCurrency(SoftCurrency).AmountInt();
        CurrencyContainer result;
        result.GetOrAddCurrency(HardCurrency, _wallet.GetOrAddCurrency(HardCurrency).AmountInt());
        // The new container is empty, so the default becomes the balance and the reward goes on
        // top: 12 soft in the wallet and a reward of 27 show as 39, while the wallet keeps its 12.
        result.GetOrAddCurrency(SoftCurrency, soft).Add(added);
        OrrowinLogger::Log(
            fmt::format("[Currency] GetPreviewCurrencyOnDeath :newContainer  Total {} added : {}", soft, added));
        return result;
    };
    return Launch(this, OnceStarted(preview));
}

} // namespace Game
