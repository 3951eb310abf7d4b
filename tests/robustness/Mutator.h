#pragma once

#include <string>

#include "platform/base/Random.h"
#include "platform/storage/JsonDocument.h"

namespace Testing {

// Damages a good document in a few places. The same seed does the same damage.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _random(seed) {}

    // Mostly keeps the syntax and the types, so that the damage gets past the parser to the code that trusts it.
    std::string MutateJson(Platform::Json document);
    std::string MutateBytes(std::string text);

    // What was done so far, a line each.
    const std::string& Story() const { return _story; }

    template <class List>
    const auto& AnyOf(const List& list) {
        return list[_random.Range(0, static_cast<int>(std::size(list)))];
    }

private:
    void MutateColumn(Platform::Json& document);
    Platform::Json Replacement(const Platform::Json& value);
    bool OneIn(int count) { return _random.Range(0, count) == 0; }

    Platform::RandomGenerator _random;
    std::string _story;
};

} // namespace Testing
