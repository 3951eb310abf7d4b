#include "core/currency/CurrencyContainer.h"

namespace Game {

bool CurrencyDefinition::Subtract(float amount) {
    const bool isCovered = amount <= _amount;
    if (isCovered)
        _amount -= amount;
    return isCovered;
}

const CurrencyDefinition* CurrencyContainer::GetCurrency(std::string_view id) const {
    const auto found = std::ranges::find(_currencyDefinitions, id, &CurrencyDefinition::Id);
    return found == _currencyDefinitions.end() ? nullptr : &*found;
}

CurrencyDefinition& CurrencyContainer::GetOrAddCurrency(std::string_view id, float defaultValue) {
    const auto found = std::ranges::find(_currencyDefinitions, id, &CurrencyDefinition::Id);
    return found == _currencyDefinitions.end() ? _currencyDefinitions.emplace_back(std::string(id), defaultValue)
                                               : *found;
}

} // namespace Game
