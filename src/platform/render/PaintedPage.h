#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"

#include <optional>

namespace Platform {

// The one atlas page that is painted while the program runs. A strip at its top holds the built-in sprites; glyphs
// fill the rest, shelf by shelf.
class PaintedPage {
public:
    static constexpr int Index = 0; // among the atlas pages
    static constexpr int Side = 2048;

    static PaintedPage& Get();

    // A free, transparent place for that many pixels; none when the page is full.
    std::optional<Rect> Allocate(int width, int height);
    // Frees every place that Allocate gave. Quads that show them must be gone.
    void FreeAll();
    int UsedHeight() const; // no quad shows the rows from here down

    Bitmap bitmap{Side, Side};
    SpriteData white;
    SpriteData disc;
    SpriteData glow;
    SpriteData beam;     // even along x, fading to both sides in y
    SpriteData vignette; // a quarter of one: clear at the bottom left, opaque at the top right
    SpriteData missing;

private:
    struct Shelf {
        int top;
        int height;
        int used;
    };

    PaintedPage();

    std::vector<Shelf> _shelves;
};

} // namespace Platform
