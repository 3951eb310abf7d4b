/*
 * Keeps the two folders for the whole program; without Locate, Data throws while Content finds its
 * own.
 */
#include "platform/storage/Files.h"

#include <filesystem>

namespace Platform::Files {
namespace {

std::optional<Folder> data;
std::optional<Folder> content;

const Folder& Located(const std::optional<Folder>& folder) {
    if (!folder)
        throw FileError("The launcher has not said where the game's files are");
    return *folder;
}

} // namespace

void Locate(std::string dataFolder, std::string contentFolder) {
    // A folder that cannot be made or opened does not throw here; writing to it does.
    data.emplace(Folder::Open(std::move(dataFolder), Folder::Names::Own));
    content.emplace(std::move(contentFolder));
}

const Folder& Data() {
    return Located(data);
}

const Folder& Content() {
    // Made once; a later Locate replaces it.
    if (!content)
        content.emplace((std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content").string());
    return *content;
}

} // namespace Platform::Files
