#pragma once

#include "core/Prelude.h"
#include "core/currency/CurrencyContainer.h"

namespace Game {

class SaveService;

// The lasting balances, which live in the player's save. That is loaded before this service is attached, so every
// operation takes effect at once. With forceSave the save is written too.
class CurrencyService : public Service {
public:
    Event<const CurrencyDefinition&> OnCurrencyAmountChanged;

    bool IsInitialized() const;

    // The balance as it is now; an unknown id gets one of 0.
    CurrencyDefinition GetCurrencyAmount(std::string_view id);
    void AddCurrencyAmount(std::string_view id, float amount, bool forceSave);
    // Leaves a balance that falls short as it is, and still notifies and saves.
    void SubtractCurrencyAmount(std::string_view id, float amount, bool forceSave);
    // False, with nothing changed or raised, when the balance falls short.
    bool PayCurrencyAmount(std::string_view id, float price, bool forceSave);

    void Preprocess() override;

private:
    CurrencyDefinition& Balance(std::string_view id);
    void Announce(std::string_view id, bool forceSave);

    Ref<SaveService> _saveService;
};

} // namespace Game
