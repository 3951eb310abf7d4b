/*
 * Paints lines, text and plain fills into textures. Lines and glyphs convert their float positions
 * with ToPixel, which clamps them, and then go through SetPixel. RenderText looks up each
 * character's cell with CellOrigin and paints a block for each inked font pixel.
 */
#include "companion/graph/BitmapUtils.h"

#include "platform/render/Font.h"

namespace Game::BitmapUtils {

namespace {

// Far beyond any picture. It bounds the work for a wild value.
constexpr int FarthestPixel = 1 << 16;

glm::ivec2 ToPixel(Vec2 point) {
    return glm::clamp(glm::ivec2(ToInt(point.x), ToInt(point.y)), -FarthestPixel, FarthestPixel);
}

// The size is rounded up, so at a scale of 1.5 the blocks are 2 pixels wide and overlap instead of
// leaving gaps.
void FillBlock(Texture& texture, Vec2 corner, int shiftX, float size, Color color) {
    const int count = ToInt(std::ceil(size));
    for (int y = 0; y < count; ++y) {
        for (int x = 0; x < count; ++x) {
            const glm::ivec2 pixel = ToPixel(corner + Vec2(x, y));
            SetPixel(texture, shiftX + pixel.x, pixel.y, color);
        }
    }
}

} // namespace

// Texture rows count from the bottom but font rows from the top, hence the subtraction. In a font
// 256 pixels high, code 65 is in column 1 of row 4, so its cell starts at (16, 256 - 80) = (16,
// 176).
glm::ivec2 CellOrigin(const Texture& font, int code) {
    return {FontCell * (code % FontColumns), font.Height() - FontCell * (code / FontColumns + 1)};
}

void SetPixel(Texture& texture, int x, int y, Color color) {
    texture.SetPixel(x, y, color);
}

// Bresenham's algorithm.
void DrawLine(Texture& texture, Vec2 from, Vec2 to, Color color) {
    glm::ivec2 at = ToPixel(from);
    const glm::ivec2 end = ToPixel(to), span = glm::abs(end - at), step = glm::sign(end - at);
    int error = span.x - span.y;
    while (at != end) {
        SetPixel(texture, at.x, at.y, color);
        // Doubled once for both tests, so that one round can step in x and y. From (0,0) to (3,1)
        // the error starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
        const int doubled = 2 * error;
        if (doubled > -span.y) {
            error -= span.y;
            at.x += step.x;
        }
        if (doubled < span.x) {
            error += span.x;
            at.y += step.y;
        }
    }
    SetPixel(texture, end.x, end.y, color);
}

void ClearTexture(Texture* texture, Color color) {
    if (texture)
        texture->Fill(color);
}

void ClearTextureWithGradient(Texture& texture, Color first, Color second) {
    texture.Fill(Lerp(first, second, 0.5f));
}

void ClearTextureWithGradient(std::span<Color> pixels, int width, int height, Color first, Color second) {
    // Limits the fill to the span when width and height promise more. The product is computed in
    // size_t, so it does not overflow int.
    const size_t count = std::min(pixels.size(), static_cast<size_t>(width) * height);
    std::ranges::fill(pixels.first(count), Lerp(first, second, 0.5f));
}

void RenderText(const Texture& font, Texture& destination, std::string_view text, Vec2 position, float scale,
                Color color) {
    for (int pen = 0; !text.empty(); pen += GlyphWidth * ToInt(scale)) {
        const glm::ivec2 cell = CellOrigin(font, static_cast<int>(PopCodePoint(text)));
        for (int y = 0; y < FontCell; ++y) {
            for (int x = 0; x < GlyphWidth; ++x) {
                const Color ink = font.GetPixel(cell.x + x, cell.y + y);
                // Alpha is set to 1 for the comparison, so that half-transparent black counts as
                // black too.
                if (ink.a > 0 && ink.WithAlpha(1) != Colors::Black)
                    FillBlock(destination, position + Vec2(x, y) * scale, pen, scale, color * ink);
            }
        }
    }
}

} // namespace Game::BitmapUtils
