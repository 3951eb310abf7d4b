#include "core/save/SaveService.h"

#include "platform/storage/Preferences.h"

namespace Game {
namespace {

// A number past what a float holds was read as the largest one.
std::string Stored(float amount) {
    constexpr float Most = std::numeric_limits<float>::max();
    return std::abs(amount) < Most ? fmt::format("{}", amount)
                                   : fmt::format("{}{} or more", amount < 0 ? "-" : "", Most);
}

void CorrectBalances(CurrencyContainer& balances, std::vector<std::string>& corrected) {
    std::vector<CurrencyDefinition> kept;
    for (const CurrencyDefinition& balance : balances.CurrencyDefinitions()) {
        const float amount = balance.Amount();
        const float fitting = amount >= 0 ? std::min(amount, SaveService::MostCurrency) : 0;
        if (fitting != amount)
            corrected.push_back(fmt::format("the balance of {} is {}, which no play earns; it is now {}", balance.Id(),
                                            Stored(amount), fitting));
        kept.emplace_back(balance.Id(), fitting);
    }
    balances = CurrencyContainer(std::move(kept));
}

void DropImpossibleTimes(FastArray<KeyValueSave>& bestTimes, std::vector<std::string>& corrected) {
    FastArray<KeyValueSave> kept(bestTimes.Capacity());
    for (const KeyValueSave& best : bestTimes) {
        if (best.Value >= 0 && best.Value <= SaveService::LongestSurvival)
            kept.Add(best);
        else
            corrected.push_back(fmt::format("the best time of {} is {} s, which no run lasts; it is forgotten",
                                            best.Key, Stored(best.Value)));
    }
    bestTimes = std::move(kept);
}

std::vector<std::string> CorrectImpossibleValues(PlayerSaveContainer& save) {
    std::vector<std::string> corrected;
    CorrectBalances(save.Currencies, corrected);
    DropImpossibleTimes(save.LongestSurvivalTimePerStage, corrected);
    return corrected;
}

} // namespace

static_assert(SaveService::SaveDataKey.size() == 32);

void SaveService::Preprocess() {
    Preferences::Get().OnFlushed.Subscribe(this, &SaveService::OnFlushed);
    Load();
}

void SaveService::Load() {
    _record = Preferences::Get()
                  .GetRecord<PlayerSaveContainer>(SaveDataKey, PlayerSaveContainer::FieldsOfEveryVersion,
                                                  CorrectImpossibleValues)
                  .value_or(PlayerSaveContainer());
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
