/*
 * Changes the lasting balances inside the save record, keeping no copy of its own. Each change
 * looks the balance up through Balance and then goes through Announce, which tells listeners,
 * syncs the save data and, if asked, writes it.
 */
#include "core/currency/CurrencyService.h"

#include "core/save/SaveService.h"

namespace Game {

void CurrencyService::Preprocess() {
    _saveService = Services::Get<SaveService>();
    // Called for their side effect: both currencies get a record, of 0 if new, before the sync
    // below shows the data to listeners.
    Balance(CurrencyIds::HardCurrency);
    Balance(CurrencyIds::SoftCurrency);
    // Not at once: this service is not stored yet, so a listener that asked for it would make a second.
    CallNextFrame(this, [this] { _saveService->Data.Sync(); });
}

bool CurrencyService::IsInitialized() const {
    return _saveService->IsInitialized();
}

CurrencyDefinition CurrencyService::GetCurrencyAmount(std::string_view id) {
    return Balance(id);
}

void CurrencyService::AddCurrencyAmount(std::string_view id, float amount, bool forceSave) {
    Balance(id).Add(amount);
    Announce(id, forceSave);
}

void CurrencyService::SubtractCurrencyAmount(std::string_view id, float amount, bool forceSave) {
    Balance(id).Subtract(amount);
    Announce(id, forceSave);
}

bool CurrencyService::PayCurrencyAmount(std::string_view id, float price, bool forceSave) {
    const bool isPaid = Balance(id).Subtract(price);
    // A refused payment ends here, so no listener hears of it and nothing is written.
    if (isPaid)
        Announce(id, forceSave);
    return isPaid;
}

CurrencyDefinition& CurrencyService::Balance(std::string_view id) {
    return _saveService->Record().Currencies.GetOrAddCurrency(id);
}

void CurrencyService::Announce(std::string_view id, bool forceSave) {
    OnCurrencyAmountChanged.Invoke(GetCurrencyAmount(id));
    _saveService->Data.Sync();
    // Writing comes last, so that changes which listeners made to the record meanwhile are
    // included.
    if (forceSave)
        _saveService->SaveNow();
}

} // namespace Game
