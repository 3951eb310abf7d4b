#pragma once

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "platform/base/Math.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// A stored amount past what a float holds reads as the largest float of its sign, so that the bound of what it counts
// corrects it as it does any other amount past that bound, where it would otherwise not read and be lost.
void AmountField(auto& fields, std::string_view key, float& amount) {
    if constexpr (std::same_as<std::remove_cvref_t<decltype(fields)>, Platform::JsonFieldReader>) {
        constexpr double Most = std::numeric_limits<float>::max();
        double stored = amount;
        fields(key, stored);
        amount = static_cast<float>(std::clamp(stored, -Most, Most));
    } else {
        fields(key, amount);
    }
}

// A saved amount with an id. Arithmetic gives a copy of the left operand with another amount.
template <class Record>
class AmountRecord {
public:
    const std::string& Id() const { return _id; }
    float Amount() const { return _amount; }
    // Rounded down.
    int AmountInt() const { return Platform::ToInt(std::floor(_amount)); }
    explicit operator int() const { return AmountInt(); }

    Record operator+() const { return With(_amount); }
    Record operator-() const { return With(-_amount); }
    Record operator+(const Record& other) const { return With(_amount + other.Amount()); }
    Record operator-(const Record& other) const { return With(_amount - other.Amount()); }
    Record operator+(float number) const { return With(_amount + number); }
    Record operator-(float number) const { return With(_amount - number); }
    Record operator*(float number) const { return With(_amount * number); }
    Record operator/(float number) const {
        if (number == 0)
            throw std::domain_error("Attempted to divide by zero.");
        return With(_amount / number);
    }

protected:
    AmountRecord() = default;
    AmountRecord(std::string id, float amount) : _id(std::move(id)), _amount(amount) {}

    std::string _id;
    float _amount = 0;

private:
    Record With(float amount) const {
        Record copy = static_cast<const Record&>(*this);
        copy._amount = amount;
        return copy;
    }
};

} // namespace Game
