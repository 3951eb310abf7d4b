#pragma once

#include <string_view>
#include <vector>

#include "core/currency/CurrencyIds.h"
#include "core/save/AmountRecord.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// The balance of one currency.
class CurrencyDefinition : public AmountRecord<CurrencyDefinition> {
public:
    CurrencyDefinition() = default;
    CurrencyDefinition(std::string id, float amount) : AmountRecord(std::move(id), amount) {}

    void Add(float amount) { _amount += amount; }
    // Changes nothing, and says so, when the balance falls short.
    bool Subtract(float amount);

    void Fields(auto& fields) {
        fields("_id", _id);
        AmountField(fields, "_amount", _amount);
    }
};

// Balances in the order they were added. Adding one may move the others.
class CurrencyContainer {
public:
    CurrencyContainer() = default;
    // Keeps the first record of each id, in their order, in time that grows with their number.
    explicit CurrencyContainer(std::vector<CurrencyDefinition> definitions);

    const std::vector<CurrencyDefinition>& CurrencyDefinitions() const { return _currencyDefinitions; }
    // Null when there is none.
    const CurrencyDefinition* GetCurrency(std::string_view id) const;
    CurrencyDefinition& GetOrAddCurrency(std::string_view id, float defaultValue = 0);

    JSON_FIELDS(_currencyDefinitions)

private:
    std::vector<CurrencyDefinition> _currencyDefinitions;
};

} // namespace Game
