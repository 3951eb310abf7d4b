#pragma once

#include "platform/render/Font.h"
#include "platform/ui/Markup.h"

#include <span>

namespace Platform {

// Text broken into lines, with the place of every visible glyph.
struct TextLayout {
    struct Glyph {
        StyledCharacter character;
        float x = 0; // from the start of its line
        int line = 0;
    };

    // Lines break at line feeds, and before a word that would pass `wrapWidth`. A word that is too long for a line of
    // its own is split.
    static TextLayout Of(std::span<const StyledCharacter> text, const Font& font, float fontSize, float wrapWidth);

    // The layout at the largest size between the two that fits the box with its words whole; else at the smallest.
    static TextLayout Fitted(std::span<const StyledCharacter> text, const Font& font, float fontSize, float minFontSize,
                             Vec2 box, bool wrap);

    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths; // never empty; blanks at the end of a line do not count
    Vec2 size{};
    float fontSize = 0;
    float endX = 0; // where the next character would go
    bool splitsWord = false;
};

} // namespace Platform
