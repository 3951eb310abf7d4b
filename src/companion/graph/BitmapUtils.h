#pragma once

#include <span>
#include <string_view>

#include "core/Prelude.h"
#include "platform/render/Texture.h"

// Painting into a texture, pixel by pixel from its bottom left. What falls outside is dropped, and nothing shows before
// Texture::Apply.
namespace Game::BitmapUtils {

// A font is a texture of square cells in the order of the character codes, row by row from the top. A glyph takes the
// left half of its cell.
inline constexpr int FontCell = 16, FontColumns = 16, GlyphWidth = 8;

// The bottom left pixel of that character's cell.
glm::ivec2 CellOrigin(const Texture& font, int code);

void SetPixel(Texture& texture, int x, int y, Color color);
// Both ends are included.
void DrawLine(Texture& texture, Vec2 from, Vec2 to, Color color);
// Null is ignored.
void ClearTexture(Texture* texture, Color color);
// Both fill evenly, with the middle of the gradient.
void ClearTextureWithGradient(Texture& texture, Color first, Color second);
void ClearTextureWithGradient(std::span<Color> pixels, int width, int height, Color first, Color second);
// Black and transparent pixels of the font are left out; the rest are tinted.
void RenderText(const Texture& font, Texture& destination, std::string_view text, Vec2 position, float scale,
                Color color);

} // namespace Game::BitmapUtils
