#pragma once

#include <string>
#include <string_view>

// The read-only copies of the hosted documents, which keep the game whole when the back end cannot be used.
namespace Game::ShippedData {

inline constexpr const char* ConfigurationName = "shipped";
inline constexpr const char* DatabaseName = "cindervale";
inline constexpr const char* StageSetupName = "stages";

// Where the copy of a game database or stage setup lies in the content folder.
inline std::string PathOf(std::string_view fileName) {
    return "backend/GameData/" + std::string(fileName);
}

// Names of documents come from outside, and end up in paths and addresses. Throws std::invalid_argument for one that
// is not a plain name, or whose cached copy would replace one of the player's files.
void RequireSafeName(std::string_view documentName);

// The text of the copy. Throws when there is none.
std::string Read(std::string_view documentName);

} // namespace Game::ShippedData
