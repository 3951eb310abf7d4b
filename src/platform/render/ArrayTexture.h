#pragma once

#include "platform/render/Bitmap.h"

namespace Platform {

// Layers of one size on the graphics processor, each with its mipmaps. Every call leaves the texture bound, and needs
// the context that was current when it was made.
class ArrayTexture {
public:
    // What all the textures that live now take on the graphics processor, and the most they have taken at once.
    struct Memory {
        size_t bytes = 0;
        size_t peakBytes = 0;
    };
    static const Memory& Held() { return _held; }

    // Throws std::runtime_error when the device has no room for it.
    ArrayTexture(int width, int height, int layers, int levels);
    ~ArrayTexture();
    ArrayTexture(const ArrayTexture&) = delete;
    ArrayTexture& operator=(const ArrayTexture&) = delete;

    void Bind() const;
    void Upload(const Bitmap& bitmap, int layer, int level);
    // Rows for the largest level, from row `to` on; a texture with mipmaps needs `to` a multiple of their scale.
    void UploadAt(const Bitmap& rows, int to, int layer);
    // The rows that have changed since the last time, on every level.
    void UploadTouched(Bitmap& bitmap, int layer);

    int Layers() const { return _layers; }
    size_t Bytes() const { return _bytes; }

private:
    static Memory _held;

    unsigned _name = 0;
    int _layers;
    int _levels;
    size_t _bytes = 0;
};

} // namespace Platform
