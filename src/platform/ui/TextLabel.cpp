/*
 * Parses the text into coloured characters, lays them out and draws them. Measure and Draw both go
 * through LayOut, which parses again after a change of text, format or shown count, and keeps a
 * layout for each of three uses. SetText just marks the parse as out of date, so the work waits
 * until a layout is asked for.
 */
#include "platform/ui/TextLabel.h"

namespace Platform {

void TextLabel::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _parsedFormat.reset();
}

std::string TextLabel::PlainText() const {
    std::string plain = format.literal ? _text : StripMarkup(_text);
    std::string_view rest = plain;
    for (std::size_t count = 0; shownCharacters && count < *shownCharacters && !rest.empty(); ++count)
        PopCodePoint(rest);
    // The count is in characters but the cut is in bytes: two characters of "héllo" in UTF-8 are
    // three bytes.
    return shownCharacters ? plain.substr(0, plain.size() - rest.size()) : plain;
}

const TextLayout& TextLabel::LayOut(Cached& cache, Vec2 box) {
    if (_parsedFormat != format || _parsedShownCharacters != shownCharacters) {
        _parsedFormat = format;
        _parsedShownCharacters = shownCharacters;
        _characters = format.literal ? ParseLiteral(_text) : ParseMarkup(_text);
        // Characters not shown yet stay in the layout but turn transparent, which holds their
        // places.
        for (std::size_t hidden = shownCharacters.value_or(_characters.size()); hidden < _characters.size(); ++hidden)
            _characters[hidden].color = Color{.a = 0};
        _unbounded.box = _wrapped.box = _shown.box = std::nullopt;
    }
    // Each use has its own cache, because their boxes differ and a shared one would be laid out
    // anew at every turn.
    if (cache.box != box) {
        cache.box = box;
        // Without a minimum, both limits are the same and the text keeps its size.
        const float smallest = format.minSize > 0 ? format.minSize : format.size;
        cache.layout =
            TextLayout::Fitted(_characters, Font::Get(format.weight), format.size, smallest, box, format.wrap);
    }
    return cache.layout;
}

float TextLabel::Measure(const UiNode& node, Axis axis) {
    if (axis == Horizontal || !format.wrap)
        return LayOut(_unbounded, {INFINITY, INFINITY}).size[axis];
    // The height of wrapped text depends on the width, so node.size.x must be settled before the
    // vertical axis is measured.
    return LayOut(_wrapped, {node.size.x, INFINITY}).size.y;
}

void TextLabel::Draw(DrawList& list, const UiNode& node) {
    const TextLayout& layout = LayOut(_shown, node.size);
    const Font& font = Font::Get(format.weight);
    const float size = layout.fontSize;
    const float lineHeight = font.LineHeight(size);
    const float top = node.size.y - (node.size.y - layout.size.y) * ShareBefore(verticalAlign);
    // With a line height of 50 and capitals of 30, the baseline is 40 below the top, leaving 10
    // above and below them.
    const float baseline = top - (lineHeight + font.CapHeight(size)) / 2; // capitals sit in the middle of a line

    const auto drawGlyphs = [&](float drop, float spread, const auto& colorOf) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const Vec2 pen{(node.size.x - layout.lineWidths[glyph.line]) * ShareBefore(align) + glyph.x,
                           baseline - static_cast<float>(glyph.line) * lineHeight - drop};
            font.DrawGlyph(list, glyph.character.code, pen, size, colorOf(glyph.character), node.toScreen, spread);
        }
    };

    const Color tint = node.inherited.tint;
    // Outline and shadow shrink along with text that was made smaller to fit.
    const float shrunk = size / format.size;
    // The outline fades first, or it would show through the fading letters.
    const float opacity = color.a * tint.a;
    const auto edge = [&](const StyledCharacter& character) {
        // Without this, the outlines of hidden characters would give them away.
        const bool isHidden = character.color && character.color->a == 0;
        // At half opacity the outline is down to a quarter.
        return outlineColor.WithAlpha(isHidden ? 0 : outlineColor.a * opacity * opacity);
    };
    // Drawn from back to front: shadow, outline, then the letters over both.
    if (shadow > 0)
        drawGlyphs(shadow * shrunk, outline * shrunk, edge);
    if (outline > 0)
        drawGlyphs(0, outline * shrunk, edge);
    drawGlyphs(0, 0, [&](const StyledCharacter& character) {
        // A marked-up colour replaces the label's but is still multiplied by its alpha, so fading
        // the label fades every letter.
        return (character.color ? character.color->WithAlpha(character.color->a * color.a) : color) * tint;
    });
}

} // namespace Platform
