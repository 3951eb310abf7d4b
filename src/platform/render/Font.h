#pragma once

#include "platform/render/DrawList.h"

#include <string_view>

namespace Platform {

enum class FontWeight { Bold, Black };

struct TextStyle {
    float size = 48; // the em, before the transform
    Color color{1, 1, 1, 1};
    float outline = 0; // width, in the units of `size`; about size / 12 reads well on anything
    Color outlineColor{0.11f, 0.06f, 0.07f, 1};
    Vec2 anchor{0, 0}; // the point of the text that lies on the position: x 0..1 along a line, y 0..1 up the capitals
};

// Takes the first character off UTF-8 text that is not empty. Malformed bytes give U+FFFD, one byte at a time.
char32_t PopCodePoint(std::string_view& text);

// The game's typeface. Metrics scale exactly with the size, so a layout is the same on every screen. Glyphs are
// rasterised on first use at the size that they have on the device and, unless scaled or turned, land on whole pixels.
// A character that the typeface lacks shows as a question mark.
class Font {
public:
    static const Font& Get(FontWeight weight = FontWeight::Bold);

    float Ascent(float size) const { return size * 0.95f; }  // from the baseline up to the top of a line
    float Descent(float size) const { return size * 0.25f; } // from the baseline down to its bottom; positive
    float LineHeight(float size) const { return Ascent(size) + Descent(size); }
    float CapHeight(float size) const { return size * 0.711f; }
    float Advance(char32_t character, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    float Width(std::string_view line, float size) const;

    // One glyph with its pen on the baseline. With an `outline` it is the glyph grown by that much: draw those for a
    // whole text first, in the outline's colour, and the plain glyphs over them.
    void DrawGlyph(DrawList& list, char32_t character, Vec2 pen, float size, Color color, const Affine& transform = {},
                   float outline = 0) const;
    // Plain text with its outline. Line feeds start new lines; nothing wraps.
    void Draw(DrawList& list, std::string_view text, Vec2 position, const TextStyle& style,
              const Affine& transform = {}) const;

private:
    explicit Font(float spread) : _spread(spread) {}

    float _spread; // how far strokes are thickened on each side, in ems
};

} // namespace Platform
