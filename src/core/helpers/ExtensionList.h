#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/base/Random.h"

namespace Game::ExtensionList {

template <class T>
bool IsEmpty(const std::vector<T>* origin) {
    return !origin || origin->empty();
}

// Throws for an empty list, as Pop does.
template <class T>
const T& GetRandom(const std::vector<T>& origin) {
    return origin.at(Random::Range(0, static_cast<int>(origin.size())));
}

// Removes a random item and keeps the order of the others.
template <class T>
T Pop(std::vector<T>& origin) {
    const int index = Random::Range(0, static_cast<int>(origin.size()));
    T item = std::move(origin.at(index));
    origin.erase(origin.begin() + index);
    return item;
}

// A random cyclic permutation: every item leaves its place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()) - 1; n > 0; --n)
        std::swap(list[Random::Range(0, n)], list[n]);
    return list;
}

} // namespace Game::ExtensionList
