#pragma once

#include "platform/render/Sprite.h"

#include <span>

namespace Platform {

// A picture that the program paints pixel by pixel; (0, 0) is its bottom left. Changes show after Apply. Showing one
// costs a draw call of its own.
class Texture {
public:
    Texture(int width, int height); // transparent
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return static_cast<int>(_sprite.size.x); }
    int Height() const { return static_cast<int>(_sprite.size.y); }

    Color GetPixel(int x, int y) const;            // transparent outside the picture
    void SetPixel(int x, int y, Color color);      // ignored outside the picture
    void SetPixels(std::span<const Color> colors); // row by row from the bottom
    void Fill(Color color);
    void Apply();

    // Unlike other sprites, this one is valid only while the texture lives.
    Sprite AsSprite() const { return Sprite(_sprite); }

private:
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    std::vector<Color> _colors;
    SpriteData _sprite;
};

} // namespace Platform
