/*
 * Breaks styled text into lines and places its glyphs. A single pass over the characters moves a
 * pen along the line; blanks move it without leaving a glyph, and at the start of a word the whole
 * word is measured to see whether it still fits. The fitting search repeats that pass at smaller
 * and smaller sizes until the result fits the box or the size has reached its floor.
 */
#include "platform/ui/TextLayout.h"

namespace Platform {
namespace {

// A box made from a text's own measure must hold that text, whatever rounding did to it on the way.
constexpr float Slack = 0.5f;
constexpr float ShrinkStep = 0.95f;

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\t' || code == '\r';
}

// Kerning is counted as well, so that the answer agrees with what the main loop adds up glyph by
// glyph.
float WidthOfFirstWord(std::span<const StyledCharacter> text, const Font& font, float size) {
    float width = 0;
    char32_t previous = 0;
    for (const StyledCharacter& character : text) {
        if (IsBlank(character.code) || character.code == '\n')
            break;
        width += font.Kerning(previous, character.code, size) + font.Advance(character.code, size);
        previous = character.code;
    }
    return width;
}

} // namespace

TextLayout TextLayout::Of(std::span<const StyledCharacter> text, const Font& font, float fontSize, float wrapWidth) {
    TextLayout layout;
    layout.fontSize = fontSize;
    layout.lineWidths.push_back(0);
    float& x = layout.endX;
    char32_t previous = 0; // 0 at the start of a word
    const auto startLine = [&] {
        layout.lineWidths.push_back(0);
        x = 0;
        previous = 0;
    };
    // A line without width takes whatever comes, so a word that is too long leaves no empty line
    // before it. With a wrap width of 100 and x at 60, a word of 40.4 stays and one of 41 moves
    // down.
    const auto overflows = [&](float width) { return layout.lineWidths.back() > 0 && x + width > wrapWidth + Slack; };

    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t code = text[i].code;
        if (code == '\n') {
            startLine();
            continue;
        }
        if (IsBlank(code)) {
            x += font.Advance(' ', fontSize);
            previous = 0;
            continue;
        }
        const float advance = font.Advance(code, fontSize);
        if (previous == 0) {
            if (overflows(WidthOfFirstWord(text.subspan(i), font, fontSize)))
                startLine();
        } else if (x += font.Kerning(previous, code, fontSize); overflows(advance)) {
            layout.splitsWord = true;
            startLine();
        }
        layout.glyphs.push_back({text[i], x, static_cast<int>(layout.lineWidths.size()) - 1});
        // Blanks move x alone, so they enter the line's width only once a glyph follows them.
        layout.lineWidths.back() = x += advance;
        previous = code;
    }
    layout.size = {std::ranges::max(layout.lineWidths),
                   static_cast<float>(layout.lineWidths.size()) * font.LineHeight(fontSize)};
    return layout;
}

TextLayout TextLayout::Fitted(std::span<const StyledCharacter> text, const Font& font, float fontSize,
                              float minFontSize, Vec2 box, bool wrap) {
    // From 40 with a minimum of 30 the sizes are 40, 38, 36.1, about 34.3, 32.6 and 30.9, then 30
    // itself. The floor of 1 in the test below ends the loop even when the minimum is zero.
    for (float size = fontSize;; size = std::max(size * ShrinkStep, minFontSize)) {
        // Without wrapping no word can overflow, so lines end at line feeds alone and the width
        // test decides the fit.
        TextLayout layout = Of(text, font, size, wrap ? box.x : INFINITY);
        const bool fits = !layout.splitsWord && layout.size.x <= box.x + Slack && layout.size.y <= box.y + Slack;
        if (fits || size <= std::max(minFontSize, 1.0f))
            return layout;
    }
}

} // namespace Platform
