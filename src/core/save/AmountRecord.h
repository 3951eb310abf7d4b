#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/Math.h"

namespace Game {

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
