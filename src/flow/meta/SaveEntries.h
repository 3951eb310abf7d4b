#pragma once

#include <algorithm>
#include <optional>

#include "core/save/PlayerSaveContainer.h"

// Reads and writes the save's short lists of named numbers. Neither writes the save.
namespace Game::SaveEntries {

inline std::optional<float> Find(const FastArray<KeyValueSave>& entries, std::string_view key) {
    const KeyValueSave* entry = std::ranges::find(entries, key, &KeyValueSave::Key);
    return entry == entries.end() ? std::nullopt : std::optional(entry->Value);
}

inline void Set(FastArray<KeyValueSave>& entries, std::string_view key, float value) {
    KeyValueSave* entry = std::ranges::find(entries, key, &KeyValueSave::Key);
    if (entry == entries.end())
        entries.Add({std::string(key), value});
    else
        entry->Value = value;
}

} // namespace Game::SaveEntries
