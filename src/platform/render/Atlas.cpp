#include "platform/render/Atlas.h"

#include "platform/base/Console.h"
#include "platform/render/PaintedPages.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <ranges>

namespace Platform {
namespace {

Vec2 ReadPair(const nlohmann::json& list, size_t first = 0) {
    return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

// The baker counts from a cell's top left; sprites count from its bottom left.
SpriteData ReadSprite(const std::string& name, const nlohmann::json& record) {
    SpriteData sprite;
    sprite.name = name;
    sprite.size = ReadPair(record.at("size"));
    const Vec2 pivot = ReadPair(record.at("pivot"));
    sprite.pivot = {pivot.x, 1 - pivot.y};
    const nlohmann::json& border = record.at("border");
    sprite.border = {border.at(0), border.at(1), border.at(2), border.at(3)};

    // The full cell in whole texels, at least 1 so that the divisions below are never by 0.
    const Vec2 cell = glm::max(glm::roundEven(sprite.size * record.at("scale").get<float>()), Vec2(1));
    for (const nlohmann::json& frame : record.at("frames")) {
        const Vec2 corner = ReadPair(frame, 1);
        const Vec2 size = ReadPair(frame, 3);
        const Vec2 from = ReadPair(frame, 5) / cell;
        const Vec2 to = (ReadPair(frame, 5) + size) / cell;
        // A frame lists its page, then corner, size and offset within the cell. In a cell of 100
        // by 50, offset (10, 5) and size (40, 20) reach from 0.1 to 0.5 below the top, which
        // becomes 0.5 to 0.9 above the bottom.
        sprite.frames.push_back({frame.at(0).get<int>() + PaintedPages::Count,
                                 {corner, corner + size},
                                 {{from.x, 1 - to.y}, {to.x, 1 - from.y}}});
    }
    if (sprite.frames.empty())
        throw std::runtime_error(name + " has no frames");

    for (const auto& [clipName, clip] : record.at("clips").items())
        sprite.clips.push_back({clipName, clip.at("first"), clip.at("count"), clip.at("fps"), clip.at("loop")});
    // items() goes by name, so the clips are put in frame order here. Those with the same first
    // frame stay in order of name.
    std::ranges::stable_sort(sprite.clips, {}, &SpriteClip::first);
    return sprite;
}

} // namespace

Atlas& Atlas::Get() {
    static Atlas atlas(Files::Content().PathOf("art"));
    return atlas;
}

Atlas::Atlas(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "atlas.json";
    try {
        std::ifstream stream(file);
        if (!stream)
            throw std::runtime_error("the file cannot be opened");
        const nlohmann::json index = nlohmann::json::parse(stream);
        // Painted and baked pages share one numbering and one bitset, so the painted ones use up
        // part of MaxPages.
        if (index.at("pageSize") != PageSide || index.at("pages").size() > MaxPages - PaintedPages::Count)
            throw std::runtime_error("its pages are of another size, or too many");
        // Sprites and groups are gathered in locals and moved in at the end, so that an error
        // midway leaves both members empty.
        Sprites sprites;
        for (const auto& [name, record] : index.at("sprites").items())
            sprites.emplace(name, ReadSprite(name, record));
        std::map<std::string, Pages, std::less<>> groups;
        // An index without groups is accepted. A page number beyond the bitset makes set() throw,
        // which rejects the index.
        if (const auto found = index.find("groups"); found != index.end())
            for (const auto& [group, pages] : found->items())
                for (const int page : pages.get<std::vector<int>>())
                    groups[group].set(page + PaintedPages::Count);
        for (const std::string& page : index.at("pages").get<std::vector<std::string>>())
            _pageFiles.push_back(folder / page);
        _sprites = std::move(sprites);
        _groups = std::move(groups);
    } catch (const std::exception& error) {
        Console::LogError(fmt::format("Cannot read the art index {}: {}", file.string(), error.what()));
    }
}

int Atlas::PageCount() const {
    return PaintedPages::Count + static_cast<int>(_pageFiles.size());
}

const std::filesystem::path& Atlas::PageFile(int page) const {
    // A painted page gives a negative number, which is huge as an unsigned index, so at() throws.
    return _pageFiles.at(page - PaintedPages::Count);
}

Atlas::Pages Atlas::PagesOf(std::string_view group) const {
    Pages pages;
    // Whole parts are compared, so a group "Cave+Town" answers to Cave and to Town, but not to Ca
    // or to its own full name.
    for (const auto& [name, own] : _groups)
        for (const auto part : std::views::split(std::string_view(name), '+'))
            if (std::string_view(part.begin(), part.end()) == group)
                pages |= own;
    return pages;
}

const SpriteData& Atlas::Find(std::string_view name) {
    if (const auto found = _sprites.find(name); found != _sprites.end())
        return found->second;
    const auto [standIn, added] = _standIns.try_emplace(std::string(name), PaintedPages::Get().missing);
    if (added) {
        standIn->second.name = name;
        Console::LogError(fmt::format("Missing sprite \"{0}\": there is no content/art/{0}.svg", name));
    }
    return standIn->second;
}

} // namespace Platform
