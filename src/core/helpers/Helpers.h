#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/base/Random.h"

namespace Game::Helpers {

template <class T>
struct OptionData {
    T MyOption{};
    float Weight = 0;
};

// Draws one entry, each as likely as its weight; the first when all weigh nothing, null when there are none.
template <class Entries, class WeightOf>
const typename Entries::value_type* DrawWeighted(const Entries& entries, WeightOf weightOf) {
    float total = 0;
    for (const auto& entry : entries)
        total += std::invoke(weightOf, entry);
    const float draw = Random::Range(0.0f, total);
    float sum = 0;
    for (const auto& entry : entries) {
        sum += std::invoke(weightOf, entry);
        if (draw <= sum)
            return &entry;
    }
    return nullptr;
}

// A weighted random option; T's default value for an empty list.
template <class T>
T GetOptionValue(const std::vector<OptionData<T>>& listOptionsData) {
    const OptionData<T>* drawn = DrawWeighted(listOptionsData, &OptionData<T>::Weight);
    return drawn ? drawn->MyOption : T{};
}

} // namespace Game::Helpers
