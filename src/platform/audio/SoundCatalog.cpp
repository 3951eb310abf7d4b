/*
 * Reads sound packs from text rows and finds them by name; blank rows and those starting with #
 * are skipped.
 */
#include "platform/audio/SoundCatalog.h"

#include <sstream>

#include "platform/base/Console.h"

namespace Platform {

SoundCatalog SoundCatalog::Read(std::istream& rows) {
    SoundCatalog catalog;
    for (std::string row; std::getline(rows, row);) {
        if (row.empty() || row.starts_with('#'))
            continue;
        std::istringstream fields(row);
        SoundPack pack;
        if (!(fields >> pack.name >> pack.voices >> pack.gap >> pack.pitchSpread >> pack.priority) || pack.voices < 1) {
            Console::LogError("The sound catalogue has an unreadable row: " + row);
            continue;
        }
        // A file name with no readable length after it ends the loop, so it and the rest of the
        // row are dropped.
        for (SoundVariant variant; fields >> variant.file >> variant.seconds;)
            pack.variants.push_back(variant);
        // Add leaves an existing entry alone, so the first row of a name wins.
        catalog.Add(pack);
    }
    return catalog;
}

const SoundPack* SoundCatalog::Find(std::string_view name) const {
    const auto found = _packs.find(name);
    return found != _packs.end() ? &found->second : nullptr;
}

} // namespace Platform
