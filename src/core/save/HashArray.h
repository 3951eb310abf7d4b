#pragma once

#include "platform/animation/AnimatorId.h"
#include "platform/base/FastArray.h"

namespace Platform {
class Json;
class JsonReader;
} // namespace Platform

namespace Game {

// A set of ids that keeps only their hashes, so the ids cannot be listed back.
class HashArray {
public:
    // False when it was there already.
    bool AddUnique(std::string_view id);
    bool Contains(std::string_view id) const { return _hashes.Contains(Platform::StringToHash(id)); }
    bool TryRemove(std::string_view id) { return _hashes.Remove(Platform::StringToHash(id)); }
    int Count() const { return _hashes.Count(); }

    friend void ReadJson(const Platform::JsonReader& from, HashArray& set);
    friend Platform::Json ToJson(const HashArray& set);

private:
    Platform::FastArray<std::int32_t> _hashes{8};
};

} // namespace Game
