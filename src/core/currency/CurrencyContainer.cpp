/*
 * Keeps currency balances in a plain list that is searched from the front by id. Reading an
 * unknown id leaves the list alone, while GetOrAddCurrency appends a record for it.
 */
#include "core/currency/CurrencyContainer.h"

#include <unordered_set>

namespace Game {

bool CurrencyDefinition::Subtract(float amount) {
    // A price equal to the balance is covered: 50 from 50 leaves 0, while 51 from 50 is refused
    // and leaves 50.
    const bool isCovered = amount <= _amount;
    if (isCovered)
        _amount -= amount;
    return isCovered;
}

CurrencyContainer::CurrencyContainer(std::vector<CurrencyDefinition> definitions) {
    std::unordered_set<std::string_view> ids;
    ids.reserve(definitions.size());
    _currencyDefinitions.reserve(definitions.size());
    for (CurrencyDefinition& definition : definitions)
        if (ids.insert(definition.Id()).second)
            _currencyDefinitions.push_back(std::move(definition));
}

const CurrencyDefinition* CurrencyContainer::GetCurrency(std::string_view id) const {
    const auto found = std::ranges::find(_currencyDefinitions, id, &CurrencyDefinition::Id);
    return found == _currencyDefinitions.end() ? nullptr : &*found;
}

// The default counts only for a new record: with 5 stored, a default of 20 still yields 5.
CurrencyDefinition& CurrencyContainer::GetOrAddCurrency(std::string_view id, float defaultValue) {
    const auto found = std::ranges::find(_currencyDefinitions, id, &CurrencyDefinition::Id);
    return found == _currencyDefinitions.end() ? _currencyDefinitions.emplace_back(std::string(id), defaultValue)
                                               : *found;
}

} // namespace Game
