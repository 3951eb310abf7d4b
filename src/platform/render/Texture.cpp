/*
 * The picture exists twice: as floating-point colours that the pixel calls read and write, and as
 * a byte bitmap that the sprite shows. Apply alone carries the first over to the second, so
 * painting stays unseen until it runs.
 */
#include "platform/render/Texture.h"

#include "platform/render/Bitmap.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr Color Transparent{0, 0, 0, 0};
constexpr int MaxSide = 2048; // what every OpenGL ES 3 device can hold

std::uint8_t ToByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
}

} // namespace

Texture::Texture(int width, int height) {
    _sprite.name = "Texture";
    // Sizes are clamped, so 0 becomes 1 and 5000 becomes 2048; callers should ask Width and Height
    // for the real ones.
    _sprite.size = {std::clamp(width, 1, MaxSide), std::clamp(height, 1, MaxSide)};
    _sprite.frames = {{.texels = {{0, 0}, _sprite.size}}};
    _sprite.bitmap = std::make_shared<Bitmap>(Width(), Height());
    _colors.assign(_sprite.bitmap->pixels.size(), Transparent);
}

Color Texture::GetPixel(int x, int y) const {
    return Contains(x, y) ? _colors[y * Width() + x] : Transparent;
}

void Texture::SetPixel(int x, int y, Color color) {
    if (Contains(x, y))
        _colors[y * Width() + x] = color;
}

void Texture::SetPixels(std::span<const Color> colors) {
    std::copy_n(colors.begin(), std::min(colors.size(), _colors.size()), _colors.begin());
}

void Texture::Fill(Color color) {
    std::ranges::fill(_colors, color);
}

void Texture::Apply() {
    Bitmap& bitmap = *_sprite.bitmap;
    auto color = _colors.begin();
    // Colours start with the bottom row but the bitmap with its top one, hence y runs down: in a
    // picture 4 high, the first colours land in bitmap row 3.
    for (int y = bitmap.height - 1; y >= 0; --y)
        for (int x = 0; x < bitmap.width; ++x, ++color)
            bitmap.At(x, y) = {ToByte(color->r * color->a), ToByte(color->g * color->a), ToByte(color->b * color->a),
                               ToByte(color->a)};
    bitmap.Touch(0, bitmap.height);
}

} // namespace Platform
