/*
 * Decodes UTF-8, lays it out with the typeface's metrics and draws it as a textured quad per
 * glyph. Draw walks the text line by line and hands the characters to DrawGlyph, which picks a
 * raster size, spread and phase and looks that key up in Typeface. Layout stays in the caller's
 * units and only DrawGlyph rounds to pixels, so rounding does not build up along a line. Width and
 * Draw must step the pen in the same way, or anchored text would shift.
 */
#include "platform/render/Font.h"

#include "platform/render/Typeface.h"

#include <algorithm>
#include <bit>

namespace Platform {
namespace {

constexpr float BlackSpread = 0.018f;
constexpr float LargestRaster = 256; // larger text is magnified
constexpr float SmallText = 32;      // below this, whole-pixel spacing looks uneven

// Text that is being scaled draws on a few sizes, half an octave apart, so that it does not fill the page.
float LadderSize(float pixels) {
    // The 5% slack lets a size just above a step stay on it: 24 pixels draw from 23 (good up to
    // 24.15), 25 from 32.
    for (const float size : {16.0f, 23.0f, 32.0f, 45.0f, 64.0f, 90.0f, 128.0f, 181.0f})
        if (pixels <= size * 1.05f)
            return size;
    return LargestRaster;
}

} // namespace

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    constexpr char32_t Malformed = 0xFFFD;
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    // The lead's run of one bits, less one: 0xE2 begins with three, so two bytes follow. A stray
    // continuation byte gives 0 and is refused.
    const size_t following = std::countl_one(lead) - 1;
    if (following == 0 || following > 3 || following > text.size())
        return Malformed;
    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return Malformed;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses encodings longer than the character needs: C0 80 decodes to 0, below the 0x80 that
    // two bytes must reach.
    if (character < Smallest[following] || character > 0x10FFFF)
        return Malformed;
    // Only now are the following bytes consumed; after a failure, decoding resumes right behind
    // the lead.
    text.remove_prefix(following);
    return character;
}

const Font& Font::Get(FontWeight weight) {
    static const Font bold(0);
    static const Font black(BlackSpread);
    return weight == FontWeight::Black ? black : bold;
}

float Font::Advance(char32_t character, float size) const {
    // Strokes grow on both sides, so a spread of 0.018 adds 1.8 units at size 50.
    return (Typeface::Get().Advance(character) + 2 * _spread) * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
    return Typeface::Get().Kerning(left, right) * size;
}

float Font::Width(std::string_view line, float size) const {
    float width = 0;
    for (char32_t previous = 0; !line.empty();) {
        const char32_t character = PopCodePoint(line);
        width += Kerning(previous, character, size) + Advance(character, size);
        previous = character;
    }
    return width;
}

void Font::DrawGlyph(DrawList& list, char32_t character, Vec2 pen, float size, Color color, const Affine& transform,
                     float outline) const {
    const bool upright = transform.x == Vec2(1, 0) && transform.y == Vec2(0, 1);
    const float zoom = upright ? 1 : std::max(glm::length(transform.x), glm::length(transform.y));
    const float pixels = size * zoom * list.PixelScale();
    // Written as a negation so that NaN is refused too. A size of 0 also stops here, before the
    // divisions by size and raster.
    if (!(pixels >= 1) || color.a <= 0)
        return;

    const bool exact = upright && pixels <= LargestRaster;
    const float raster = exact ? std::round(pixels) : LadderSize(pixels);
    const float spread = std::clamp(_spread + outline / size, 0.0f, 0.25f) * raster;
    Typeface::GlyphKey key{character, static_cast<int>(raster),
                           static_cast<int>(spread * Typeface::SpreadSteps + 0.5f)};

    // Makes room for the thickening on the left, which Advance has counted. The outline gets no
    // such shift, so that it stays centred on the plain glyph.
    pen.x += _spread * size;
    Affine place = transform * Affine::From(pen, 0, Vec2(size / raster));
    if (exact) {
        const Vec2 device = place.origin * list.PixelScale();
        Vec2 snapped = glm::floor(device + 0.5f);
        if (raster < SmallText) {
            snapped.x = std::floor(device.x);
            // For a tiny negative device.x the fraction can round up to 1, which would give a
            // phase one past the last.
            key.phase = std::min(static_cast<int>((device.x - snapped.x) * Typeface::Phases), Typeface::Phases - 1);
        }
        place = Affine::From(snapped / list.PixelScale(), 0, Vec2(1 / list.PixelScale()));
    }

    const auto [page, texels, area] = Typeface::Get().Find(key);
    const Paint paint{.color = color};
    list.DrawQuad({place(area.min), place({area.max.x, area.min.y}), place({area.min.x, area.max.y}), place(area.max)},
                  {Vec2(texels.min.x, texels.max.y), texels.max, texels.min, Vec2(texels.max.x, texels.min.y)}, page,
                  paint, paint);
}

void Font::Draw(DrawList& list, std::string_view text, Vec2 position, const TextStyle& style,
                const Affine& transform) const {
    const float size = style.size;
    const float belowFirstLine = static_cast<float>(std::ranges::count(text, '\n')) * LineHeight(size);
    // With two lines at size 100, the second baseline lies 120 lower and capitals are 71.1 high.
    // An anchor of 0 puts the first baseline at +120, so the last one is on the position; 1 puts
    // it at -71.1, so the first line's capitals touch it.
    const float firstBaseline = position.y + belowFirstLine - (belowFirstLine + CapHeight(size)) * style.anchor.y;

    const auto pass = [&](Color color, float outline) {
        Vec2 pen{0, firstBaseline};
        for (size_t start = 0; start < text.size(); pen.y -= LineHeight(size)) {
            std::string_view line = text.substr(start, text.find('\n', start) - start);
            start += line.size() + 1;
            pen.x = position.x - (style.anchor.x == 0 ? 0 : Width(line, size) * style.anchor.x);
            for (char32_t previous = 0; !line.empty();) {
                const char32_t character = PopCodePoint(line);
                pen.x += Kerning(previous, character, size);
                DrawGlyph(list, character, pen, size, color, transform, outline);
                pen.x += Advance(character, size);
                previous = character;
            }
        }
    };
    if (style.outline > 0) {
        Color outlineColor = style.outlineColor;
        // At a text alpha of 0.5 the outline keeps a quarter of its own.
        outlineColor.a *= style.color.a * style.color.a; // fades first, or it would show through the fading letters
        pass(outlineColor, style.outline);
    }
    pass(style.color, 0);
}

} // namespace Platform
