#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

#include <optional>
#include <utility>
#include <vector>

namespace Platform {

// The first few pages of the atlas, which are painted while the program runs. A strip at the top of the first holds the
// built-in sprites; glyphs fill the rest, shelf by shelf. Glyphs are white, so below the strip a page is held as one
// byte a pixel, the coverage, and made RGBA a few rows at a time on the way to the graphics processor.
class PaintedPages {
public:
    static constexpr int Count = 3;
    // Those that a scene keeps in memory: the built-in sprites and the glyphs of a scene's texts seldom need more. A
    // third is given a layer when drawn.
    static constexpr int Kept = 2;

    struct Place {
        int page = 0;
        Rect texels;
    };

    static PaintedPages& Get();

    // A free, transparent place for that many pixels; none when the pages are full.
    std::optional<Place> Allocate(int width, int height);
    // Frees every place that Allocate gave. Quads that show them must be gone.
    void FreeAll();

    // Where a glyph is painted, below the strip.
    std::uint8_t& CoverageAt(int page, int x, int y) { return _pages[page].coverage[Index(x, y)]; }
    // As high as the rows in use.
    int Height(int page) const { return _pages[page].height; }
    // Records that rows [top, bottom) of the page have changed.
    void Touch(int page, int top, int bottom);
    // The rows that have changed since the last call, as [top, bottom); empty when none have.
    std::pair<int, int> TakeTouched(int page);
    // Rows [top, bottom) of the page in RGBA, premultiplied.
    Bitmap Rows(int page, int top, int bottom) const;

    SpriteData white;
    SpriteData disc;
    SpriteData glow;
    SpriteData beam;     // even along x, fading to both sides in y
    SpriteData vignette; // a quarter of one: clear at the bottom left, opaque at the top right
    SpriteData missing;
    SpriteData ring; // a sixth of its radius wide, the width of a line gizmo on a ring of 24 pixels

private:
    struct Page {
        int height = 0;
        std::vector<std::uint8_t> coverage; // row by row from the top, as wide as a page
        int touchedTop = 0;                 // the two are equal when nothing has changed
        int touchedBottom = 0;
    };
    struct Shelf {
        int page;
        int top;
        int height;
        int used;
    };

    PaintedPages();

    static size_t Index(int x, int y);
    std::optional<Shelf> OpenShelf(int height);
    void SetHeight(Page& page, int height);

    std::array<Page, Count> _pages;
    Bitmap _strip; // the built-in sprites, at the top of the first page
    std::vector<Shelf> _shelves;
};

} // namespace Platform
