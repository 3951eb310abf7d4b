#pragma once

#include <cstddef>

namespace Platform {

// Numbers the types of one family from 0, in the order first asked for, so that a vector can stand in for a map.
template <class Family>
class TypeIndex {
public:
    template <class T>
    static std::size_t Of() {
        static const std::size_t index = _next++;
        return index;
    }

private:
    static inline std::size_t _next = 0;
};

} // namespace Platform
