/*
 * Reads the player's record from its preference entry and writes it back as JSON text. Load hands
 * the preference store a corrector that mends impossible balances and best times in place and
 * returns one line of text for each. Save only changes the stored entry and raises a flag; the
 * flush that follows reports through OnFlushed, which lowers the flag and passes a refusal on to
 * the listeners.
 */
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

// The first entry of a stored list that reads whole and is wanted.
template <class Entry>
std::optional<Entry> FindWhole(const Json& list, std::size_t count, const std::function<bool(const Entry&)>& isWanted) {
    // The smaller of the two counts rules, so a count larger than the list never reads past its
    // end.
    for (std::size_t i = 0; i < std::min(count, list.Size()); ++i) {
        // An entry that does not convert is skipped, so one damaged entry does not hide a good one
        // further on.
        try {
            if (Entry entry = FromJson<Entry>(list[i]); isWanted(entry))
                return entry;
        } catch (const JsonError&) {
        }
    }
    return std::nullopt;
}

bool IsPossibleBalance(float amount) {
    return amount >= 0 && amount <= SaveService::MostCurrency;
}

bool IsPossibleTime(float seconds) {
    return seconds >= 0 && seconds <= SaveService::LongestSurvival;
}

// A balance that no play leaves takes the good copy's where that one is possible, and is corrected where not.
void CorrectBalances(CurrencyContainer& balances, const Json* goodCopy, std::vector<std::string>& corrected) {
    // The balances are rebuilt in their old order, and possible ones pass through unchanged.
    std::vector<CurrencyDefinition> kept;
    for (const CurrencyDefinition& balance : balances.CurrencyDefinitions()) {
        const float amount = balance.Amount();
        if (IsPossibleBalance(amount)) {
            kept.push_back(balance);
            continue;
        }
        const Json& good = goodCopy ? (*goodCopy)["Currencies"]["_currencyDefinitions"] : Json();
        const std::optional<CurrencyDefinition> whole =
            FindWhole<CurrencyDefinition>(good, good.Size(), [&balance](const CurrencyDefinition& other) {
                return other.Id() == balance.Id() && IsPossibleBalance(other.Amount());
            });
        // Without a good balance the nearest bound is taken: 2e9 becomes 1e9, and -5 becomes 0.
        const float fitting = whole ? whole->Amount() : amount >= 0 ? std::min(amount, SaveService::MostCurrency) : 0;
        corrected.push_back(fmt::format("the balance of {} is {}, which no play earns; {} {}", balance.Id(),
                                        Stored(amount), whole ? "the good copy's serves:" : "it is now", fitting));
        kept.emplace_back(balance.Id(), fitting);
    }
    balances = CurrencyContainer(std::move(kept));
}

// A best time that no run leaves takes the good copy's of the same stage where that one is possible, and is forgotten
// where not.
void DropImpossibleTimes(FastArray<KeyValueSave>& bestTimes, const Json* goodCopy,
                         std::vector<std::string>& corrected) {
    FastArray<KeyValueSave> kept(bestTimes.Capacity());
    for (const KeyValueSave& best : bestTimes) {
        if (IsPossibleTime(best.Value)) {
            kept.Add(best);
            continue;
        }
        const Json& good = goodCopy ? (*goodCopy)["LongestSurvivalTimePerStage"] : Json();
        const std::optional<KeyValueSave> whole =
            FindWhole<KeyValueSave>(good["_array"], CountInUse(good), [&best](const KeyValueSave& other) {
                return other.Key == best.Key && IsPossibleTime(other.Value);
            });
        if (whole)
            kept.Add(*whole);
        corrected.push_back(fmt::format(
            "the best time of {} is {} s, which no run lasts; {}", best.Key, Stored(best.Value),
            whole ? fmt::format("the good copy's serves: {} s", whole->Value) : std::string("it is forgotten")));
    }
    bestTimes = std::move(kept);
}

std::vector<std::string> CorrectImpossibleValues(PlayerSaveContainer& save, const Json* goodCopy) {
    std::vector<std::string> corrected;
    CorrectBalances(save.Currencies, goodCopy, corrected);
    DropImpossibleTimes(save.LongestSurvivalTimePerStage, goodCopy, corrected);
    return corrected;
}

} // namespace

static_assert(SaveService::SaveDataKey.size() == 32);

void SaveService::Preprocess() {
    Preferences::Get().OnFlushed.Subscribe(this, &SaveService::OnFlushed);
    Load();
}

void SaveService::Load() {
    // The record is assigned in place, so the pointer that Data hands out stays the same across
    // loads.
    _record = Preferences::Get()
                  .GetRecord<PlayerSaveContainer>(SaveDataKey, PlayerSaveContainer::FieldsOfEveryVersion,
                                                  CorrectImpossibleValues)
                  .value_or(PlayerSaveContainer());
    // Only the first load has to set the pointer; a later one syncs it, since the address has not
    // changed.
    if (IsInitialized())
        Data.Sync();
    else
        Data.Set(&_record);
}

void SaveService::Save() {
    const std::string text = ToJsonText(_record);
    // Compared before SetString replaces the old text, or the two would always be equal. The |=
    // keeps a change from an earlier save pending when this one adds nothing new.
    _isAwaitingTheDisk |= Preferences::Get().GetString(SaveDataKey) != text;
    Preferences::Get().SetString(SaveDataKey, text);
    Data.Sync();
}

bool SaveService::SaveNow() {
    Save();
    return Preferences::Get().Flush();
}

void SaveService::OnFlushed(bool hasReachedTheDisk) {
    // The exchange lowers the flag whatever the outcome, so when a refused write is tried again
    // and refused again, OnNotSaved stays quiet until a save changes the text.
    if (std::exchange(_isAwaitingTheDisk, false) && !hasReachedTheDisk)
        OnNotSaved.Invoke();
}

} // namespace Game
