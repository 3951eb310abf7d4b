/*
 * Loads one font file through stb_truetype and answers questions about its glyphs from three
 * caches that fill on demand. Metrics are kept for one em and stay valid for good. Find rasterises
 * a missing glyph into space on the shared painted pages, so its cached result lasts only until
 * MakeRoom frees them. When no space is left, glyphs come back empty until the next MakeRoom.
 */
#include "platform/render/Typeface.h"

#include "platform/base/Console.h"
#include "platform/render/PaintedPages.h"
#include "platform/storage/Files.h"

#include <fmt/format.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <utility>

namespace Platform {
namespace {

// Grows a shape by `radius` pixels with round corners. The coverage of a pixel on its rim tells how far into that pixel
// the shape reaches, which keeps the new edge smooth. The shape lies more than `radius` + 1 inside the picture.
std::vector<std::uint8_t> Grow(const std::vector<std::uint8_t>& coverage, int width, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    std::vector<std::pair<int, int>> brush; // offset in the picture, and what to add to the coverage there
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const float spare = radius - glm::length(Vec2(x, y)); spare > -1)
                brush.emplace_back(y * width + x, static_cast<int>(spare * 255));

    std::vector<std::uint8_t> grown = coverage;
    for (int i = 0; i < std::ssize(coverage); ++i) {
        // Besides saving work, this keeps the neighbour reads below inside the picture, as its
        // border is empty.
        if (coverage[i] == 0)
            continue;
        // The bitwise AND is 255 only if all four neighbours are fully covered. Such pixels skip
        // the brush, so the cost goes with the length of the rim.
        const bool inside = (coverage[i - 1] & coverage[i + 1] & coverage[i - width] & coverage[i + width]) == 255;
        if (inside)
            continue;
        for (const auto& [offset, gain] : brush)
            grown[i + offset] = static_cast<std::uint8_t>(std::clamp<int>(coverage[i] + gain, grown[i + offset], 255));
    }
    return grown;
}

} // namespace

Typeface::Typeface() : _info(std::make_unique<stbtt_fontinfo>()) {
    constexpr size_t SmallestFile = 1024; // the parser trusts the file to hold its tables
    std::ifstream stream(FilePath(), std::ios::binary);
    _file.assign(std::istreambuf_iterator<char>(stream), {});
    if (_file.size() < SmallestFile || !stbtt_InitFont(_info.get(), _file.data(), 0)) {
        Console::LogError(fmt::format("Cannot read the font {}", FilePath()));
        // A null `_info` marks the font as unusable; the public lookups test it before they call
        // the parser.
        _info.reset();
    }
}

// Defined here because the unique_ptr needs the complete stbtt_fontinfo to delete it, and the
// header only declares that type.
Typeface::~Typeface() = default;

Typeface& Typeface::Get() {
    static Typeface typeface;
    return typeface;
}

std::string Typeface::FilePath() {
    return Files::Content().PathOf("fonts/RobotoSlab-Bold.otf");
}

// Needs a usable font. Control characters count as spaces, and a character that the font lacks
// (index 0) becomes a question mark.
int Typeface::IndexOf(char32_t character) const {
    const int index = stbtt_FindGlyphIndex(_info.get(), character < U' ' ? ' ' : static_cast<int>(character));
    return index != 0 ? index : stbtt_FindGlyphIndex(_info.get(), '?');
}

float Typeface::Advance(char32_t character) {
    if (!_info)
        return 0.55f;
    const auto [entry, added] = _advances.try_emplace(character);
    if (added) {
        int advance = 0;
        stbtt_GetGlyphHMetrics(_info.get(), IndexOf(character), &advance, nullptr);
        entry->second = static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    }
    return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // A `left` of 0 stands for no preceding character.
    if (!_info || left == 0)
        return 0;
    const auto [entry, added] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (added)
        entry->second = static_cast<float>(stbtt_GetGlyphKernAdvance(_info.get(), IndexOf(left), IndexOf(right))) *
                        stbtt_ScaleForMappingEmToPixels(_info.get(), 1);
    return entry->second;
}

Typeface::Glyph Typeface::Find(const GlyphKey& key) {
    if (!_info)
        return {};
    const auto [entry, added] = _glyphs.try_emplace(
        std::uint64_t{key.character} << 32 | static_cast<unsigned>(key.size << 16 | key.spread << 2 | key.phase));
    if (added)
        entry->second = Rasterise(key);
    return entry->second;
}

Typeface::Glyph Typeface::Rasterise(const GlyphKey& key) {
    const int index = IndexOf(key.character);
    const float scale = stbtt_ScaleForMappingEmToPixels(_info.get(), static_cast<float>(key.size));
    const float shift = static_cast<float>(key.phase) / Phases;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(_info.get(), index, scale, scale, shift, 0, &left, &top, &right, &bottom);
    if (left >= right || top >= bottom)
        return {};

    const float radius = static_cast<float>(key.spread) / SpreadSteps;
    // Grow stamps up to the rounded-up radius away, and the extra pixel keeps the border empty. A
    // spread of 5 is a radius of 1.25 and gives a margin of 3.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const int width = right - left + 2 * margin;
    const int height = bottom - top + 2 * margin;
    const std::optional<PaintedPages::Place> place = PaintedPages::Get().Allocate(width, height);
    if (!place) {
        _pageFull = true;
        return {};
    }

    std::vector<std::uint8_t> coverage(static_cast<size_t>(width) * height);
    // Starts `margin` rows down and `margin` pixels in; passing `width` as the stride makes each
    // glyph row skip the margins.
    stbtt_MakeGlyphBitmapSubpixel(_info.get(), &coverage[margin * width + margin], right - left, bottom - top, width,
                                  scale, scale, shift, 0, index);
    if (radius > 0)
        coverage = Grow(coverage, width, radius);
    PaintedPages& pages = PaintedPages::Get();
    const glm::ivec2 corner(place->texels.min);
    for (int y = 0; y < height; ++y)
        std::copy_n(&coverage[y * width], width, &pages.CoverageAt(place->page, corner.x, corner.y + y));
    // stb measures y downwards from the baseline, so the signs flip and top and bottom swap. A box
    // from -10 to 2 with a margin of 1 becomes an area from -3 to 11.
    return {place->page, place->texels, {Vec2(left - margin, -bottom - margin), Vec2(right + margin, margin - top)}};
}

void Typeface::MakeRoom() {
    if (!std::exchange(_pageFull, false))
        return;
    // Cached glyphs point at places on the pages, so both must go together; a glyph kept here
    // would show whatever is painted there next.
    _glyphs.clear();
    PaintedPages::Get().FreeAll();
}

} // namespace Platform
