/*
 * Turns a document's name into the text of its JSON copy in the content folder, and refuses a bad
 * name before a path is built from it.
 */
#include "data/ShippedData.h"

#include <fmt/core.h>

#include "platform/storage/Files.h"

namespace Game::ShippedData {

void RequireSafeName(std::string_view documentName) {
    // The prefix also refuses longer names, such as "preferences_old".
    const bool isPlayersFile = documentName == "gameRunCache" || documentName.starts_with("preferences");
    if (!Platform::IsSafeName(documentName) || isPlayersFile)
        throw std::invalid_argument(fmt::format("Refused the unsafe document name \"{}\"", documentName));
}

std::string Read(std::string_view documentName) {
    RequireSafeName(documentName);
    return Platform::Files::Content().Read(PathOf(fmt::format("{}.json", documentName)));
}

} // namespace Game::ShippedData
