#pragma once

#include <functional>

#include "platform/scene/SceneObject.h"

namespace Platform {

// Asks for the cache lines of an object that will be read soon. Both functions here must be inlined: g++ takes one that
// only prefetches for one without effect, and drops the call.
[[gnu::always_inline]] inline void Prefetch(const void* object) {
    constexpr size_t CacheLine = 64, Lines = 4; // enough for the fields that such loops read
    for (size_t line = 0; line < Lines; ++line)
        __builtin_prefetch(static_cast<const char*>(object) + line * CacheLine);
}

// For a loop over thousands of components, which lie all over the heap and would each keep it waiting for memory twice:
// for the component and for its object. Call it with every index; `step` is -1 in a loop that counts down.
template <class List, class ComponentOf = std::identity>
[[gnu::always_inline]] inline void PrefetchAhead(const List& list, size_t index, int step = 1,
                                                 ComponentOf componentOf = {}) {
    constexpr int Lead = 6;
    if (const size_t far = index + 2 * Lead * step; far < list.size())
        Prefetch(std::invoke(componentOf, list[far]));
    if (const size_t near = index + Lead * step; near < list.size())
        Prefetch(&std::invoke(componentOf, list[near])->Host());
}

} // namespace Platform
