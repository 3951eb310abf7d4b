#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace Platform {

// The first few pages of the atlas, which are painted while the program runs. A strip at the top of the first holds the
// built-in sprites; glyphs fill the rest, shelf by shelf.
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
    // As high as the rows in use.
    Bitmap& Pixels(int page) { return _pages[page]; }

    SpriteData white;
    SpriteData disc;
    SpriteData glow;
    SpriteData beam;     // even along x, fading to both sides in y
    SpriteData vignette; // a quarter of one: clear at the bottom left, opaque at the top right
    SpriteData missing;

private:
    struct Shelf {
        int page;
        int top;
        int height;
        int used;
    };

    PaintedPages();

    std::optional<Shelf> OpenShelf(int height);

    std::array<Bitmap, Count> _pages;
    std::vector<Shelf> _shelves;
};

} // namespace Platform
