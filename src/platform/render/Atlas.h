#pragma once

#include "platform/render/Sprite.h"

#include <bitset>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace Platform {

// The index of the baked art: every sprite by name, and the page files that hold their pixels. Only the index is read
// here; the pages are the rasteriser's business. A sprite never leaves the atlas.
class Atlas {
public:
    static constexpr int PageSide = 1280; // texels; tools/bake/art.py agrees
    static constexpr int MaxPages = 128;
    using Pages = std::bitset<MaxPages>;
    static constexpr std::string_view SharedArt = "Shared"; // the group of what every scene may show

    // Reads atlas.json in that folder. A failure is logged and leaves every sprite a stand-in.
    explicit Atlas(const std::filesystem::path& folder);

    // The game's, read from the content folder at first use.
    static Atlas& Get();

    // The stand-in, and one error, for a name that is not there.
    const SpriteData& Find(std::string_view name);
    bool Contains(std::string_view name) const { return _sprites.contains(name); }

    // The painted pages come first, and have no file.
    int PageCount() const;
    const std::filesystem::path& PageFile(int page) const;
    // The pages of a group of art (content/art/scenes.json): what a scene or a map shows and no other does, or the
    // shared art. A group named "A+B" belongs to A and to B alike. None for a name that has no art of its own.
    Pages PagesOf(std::string_view group) const;

private:
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Sprites = std::unordered_map<std::string, SpriteData, NameHash, std::equal_to<>>;

    Sprites _sprites;
    Sprites _standIns;
    std::vector<std::filesystem::path> _pageFiles;
    std::map<std::string, Pages, std::less<>> _groups;
};

} // namespace Platform
