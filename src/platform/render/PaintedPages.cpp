/*
 * Keeps seven shapes, painted once, in an RGBA strip and everything placed later as bytes of
 * coverage, and joins the two in Rows. Allocate finds or opens a shelf, which may raise a page's
 * height, and marks the rows as touched. The caller paints through CoverageAt, learns from
 * TakeTouched which rows changed, and gets their pixels from Rows.
 */
#include "platform/render/PaintedPages.h"

#include "platform/render/Atlas.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr int Padding = 4; // keeps neighbours apart in the smallest mipmap
constexpr int BuiltInSide = 128;
constexpr int StripHeight = BuiltInSide + 2 * Padding;

Bitmap::Pixel WhiteOf(float alpha) {
    const auto value = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255 + 0.5f);
    return {value, value, value, value};
}

float Falloff(float distance) {
    const float rest = std::max(1 - distance * distance, 0.0f);
    return rest * rest * rest;
}

// Paints the sprite in `slot` of the strip. `shade` gets points from (-1, -1) to (1, 1), y up.
SpriteData PaintBuiltIn(Bitmap& bitmap, int slot, const char* name, Bitmap::Pixel (*shade)(Vec2)) {
    for (int y = 0; y < StripHeight; ++y) {
        for (int x = 0; x < StripHeight; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f - StripHeight / 2.0f) / Vec2(BuiltInSide / 2, -BuiltInSide / 2);
            bitmap.At(slot * StripHeight + x, y) = shade(point);
        }
    }
    const Vec2 corner(slot * StripHeight + Padding, Padding);
    SpriteData sprite;
    sprite.name = name;
    sprite.size = Vec2(Sprite::PixelsPerUnit);
    sprite.frames = {{.page = 0, .texels = {corner, corner + Vec2(BuiltInSide)}}};
    return sprite;
}

} // namespace

PaintedPages& PaintedPages::Get() {
    static PaintedPages pages;
    return pages;
}

PaintedPages::PaintedPages() : _strip(Atlas::PageSide, StripHeight) {
    for (Page& page : _pages)
        page.coverage.reserve(size_t{Atlas::PageSide} * Atlas::PageSide); // it costs no memory until it is written to
    // Sets the starting heights: row 140 on the first page, below the strip and its padding, and
    // row 4 on the others. Otherwise the first shelf would lie on the strip.
    FreeAll();

    Bitmap& bitmap = _strip;
    white = PaintBuiltIn(bitmap, 0, "White", [](Vec2) { return WhiteOf(1); });
    // Alpha reaches 1 at a radius of 1 - 3/128, so the rim fades over 1.5 texels.
    disc = PaintBuiltIn(bitmap, 1, "Disc", [](Vec2 p) { return WhiteOf((1 - glm::length(p)) * BuiltInSide / 3); });
    glow = PaintBuiltIn(bitmap, 2, "Glow", [](Vec2 p) { return WhiteOf(Falloff(glm::length(p))); });
    beam = PaintBuiltIn(bitmap, 3, "Beam", [](Vec2 p) { return WhiteOf(2 * Falloff(p.y)); });
    vignette = PaintBuiltIn(bitmap, 4, "Vignette", [](Vec2 p) {
        return WhiteOf(glm::smoothstep(0.55f, 1.35f, glm::length((p + 1.0f) / 2.0f)));
    });
    missing = PaintBuiltIn(bitmap, 5, "Missing", [](Vec2 p) {
        return (p.x < 0) == (p.y < 0) ? Bitmap::Pixel{255, 0, 255, 255} : Bitmap::Pixel{32, 0, 32, 255};
    });
    ring = PaintBuiltIn(bitmap, 6, "Ring", [](Vec2 p) {
        constexpr float Width = 1.0f / 6;
        // The ring's middle lies at radius 0.901, which leaves one texel, 1/64, clear outside it.
        // The factor of 64 makes each edge fade over one texel.
        return WhiteOf((Width / 2 - std::abs(glm::length(p) - (1 - Width / 2 - 1.0f / 64))) * BuiltInSide / 2);
    });
}

std::optional<PaintedPages::Place> PaintedPages::Allocate(int width, int height) {
    const int wide = width + Padding;
    const int high = (height + Padding + 7) / 8 * 8;
    // A shelf up to a quarter taller than needed will do: many sizes of text share few shelves.
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& s) {
        // A request of 32 may go on a shelf of 40, as 160 <= 160, but one of 24 not on a shelf of
        // 32, as 128 > 120. The first fit is taken, not the closest.
        return s.height >= high && s.height * 4 <= high * 5 && s.used + wide <= Atlas::PageSide;
    });
    if (shelf == _shelves.end()) {
        // The width is tested first because OpenShelf raises the page's height, in vain if the
        // request is too wide for a shelf.
        const std::optional<Shelf> opened = Padding + wide <= Atlas::PageSide ? OpenShelf(high) : std::nullopt;
        if (!opened)
            return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), *opened);
    }
    const Vec2 corner(shelf->used, shelf->top);
    shelf->used += wide;
    Touch(shelf->page, shelf->top, shelf->top + high);
    return Place{shelf->page, {corner, corner + Vec2(width, height)}};
}

std::optional<PaintedPages::Shelf> PaintedPages::OpenShelf(int height) {
    for (int page = 0; page < Count; ++page) {
        if (const int top = _pages[page].height; top + height <= Atlas::PageSide) {
            SetHeight(_pages[page], top + height);
            return Shelf{page, top, height, Padding};
        }
    }
    return std::nullopt;
}

void PaintedPages::FreeAll() {
    _shelves.clear();
    for (Page& page : _pages)
        SetHeight(page, (&page == &_pages.front() ? StripHeight : 0) + Padding);
}

// New rows are transparent.
void PaintedPages::SetHeight(Page& page, int height) {
    page.height = height;
    // Growing zeroes only the added bytes. FreeAll relies on this: rows it cuts off come back as
    // zeroes when a shelf opens there again.
    page.coverage.resize(Index(0, height));
}

size_t PaintedPages::Index(int x, int y) {
    return static_cast<size_t>(y) * Atlas::PageSide + x;
}

void PaintedPages::Touch(int page, int top, int bottom) {
    Page& painted = _pages[page];
    const bool clean = painted.touchedTop == painted.touchedBottom;
    // One span covers all changes, with the rows between them: 140 to 172 and 300 to 332 become
    // 140 to 332.
    painted.touchedTop = clean ? top : std::min(painted.touchedTop, top);
    painted.touchedBottom = clean ? bottom : std::max(painted.touchedBottom, bottom);
}

std::pair<int, int> PaintedPages::TakeTouched(int page) {
    Page& painted = _pages[page];
    // FreeAll may have cut the page since the rows were touched, and Rows would read past the
    // coverage. With 300 to 332 touched and a height of 140, the span counts as empty.
    const std::pair<int, int> rows{painted.touchedTop, std::min(painted.touchedBottom, painted.height)};
    painted.touchedTop = painted.touchedBottom = 0;
    return rows.first < rows.second ? rows : std::pair{0, 0};
}

// `bottom` must not exceed the page's Height, where the coverage ends.
Bitmap PaintedPages::Rows(int page, int top, int bottom) const {
    Bitmap rows(Atlas::PageSide, bottom - top);
    const Page& painted = _pages[page];
    for (int y = top; y < bottom; ++y) {
        Bitmap::Pixel* to = &rows.At(0, y - top);
        if (page == 0 && y < StripHeight) {
            std::copy_n(&_strip.At(0, y), Atlas::PageSide, to);
            continue;
        }
        const std::uint8_t* from = &painted.coverage[Index(0, y)];
        for (int x = 0; x < Atlas::PageSide; ++x)
            to[x].fill(from[x]);
    }
    return rows;
}

} // namespace Platform
