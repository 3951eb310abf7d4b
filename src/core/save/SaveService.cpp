#include "core/save/SaveService.h"

#include "core/OrrowinLogger.h"
#include "platform/storage/Preferences.h"

namespace Game {
namespace {

void CorrectBalances(CurrencyContainer& balances) {
    CurrencyContainer corrected;
    for (const CurrencyDefinition& balance : balances.CurrencyDefinitions()) {
        const float amount = balance.Amount();
        const float kept = amount >= 0 ? std::min(amount, SaveService::MostCurrency) : 0;
        if (kept != amount)
            OrrowinLogger::LogError(
                fmt::format("[Currency] The saved balance of {} is {}, which no play earns; it is now {}", balance.Id(),
                            amount, kept));
        corrected.GetOrAddCurrency(balance.Id(), kept);
    }
    balances = std::move(corrected);
}

void DropImpossibleTimes(FastArray<KeyValueSave>& bestTimes) {
    FastArray<KeyValueSave> kept(bestTimes.Capacity());
    for (const KeyValueSave& best : bestTimes) {
        if (best.Value >= 0 && best.Value <= SaveService::LongestSurvival)
            kept.Add(best);
        else
            OrrowinLogger::LogError(fmt::format(
                "The saved best time of {} is {} s, which no run lasts; it is forgotten", best.Key, best.Value));
    }
    bestTimes = std::move(kept);
}

} // namespace

static_assert(SaveService::SaveDataKey.size() == 32);

void SaveService::Preprocess() {
    Preferences::Get().OnFlushed.Subscribe(this, &SaveService::OnFlushed);
    Load();
}

void SaveService::Load() {
    _record = Preferences::Get()
                  .GetRecord<PlayerSaveContainer>(SaveDataKey, PlayerSaveContainer::FieldsOfEveryVersion)
                  .value_or(PlayerSaveContainer());
    CorrectBalances(_record.Currencies);
    DropImpossibleTimes(_record.LongestSurvivalTimePerStage);
    if (IsInitialized())
        Data.Sync();
    else
        Data.Set(&_record);
}

void SaveService::Save() {
    const std::string text = ToJsonText(_record);
    _isAwaitingTheDisk |= Preferences::Get().GetString(SaveDataKey) != text;
    Preferences::Get().SetString(SaveDataKey, text);
    Data.Sync();
}

bool SaveService::SaveNow() {
    Save();
    return Preferences::Get().Flush();
}

void SaveService::OnFlushed(bool hasReachedTheDisk) {
    if (std::exchange(_isAwaitingTheDisk, false) && !hasReachedTheDisk)
        OnNotSaved.Invoke();
}

} // namespace Game
