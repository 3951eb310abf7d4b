/*
 * Stores ids as hashes only; its JSON is that of the hash list alone.
 */
#include "core/save/HashArray.h"

#include "platform/storage/Json.h"

namespace Game {

// False means the id was found already and nothing was added.
bool HashArray::AddUnique(std::string_view id) {
    const bool isNew = !Contains(id);
    if (isNew)
        _hashes.Add(Platform::StringToHash(id));
    return isNew;
}

void ReadJson(const Platform::JsonReader& from, HashArray& set) {
    Platform::ReadJson(from, set._hashes);
}

Platform::Json ToJson(const HashArray& set) {
    return Platform::ToJson(set._hashes);
}

} // namespace Game
