#include "platform/render/ArrayTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

// Copies rows [top, bottom) to row `to` of a layer of the bound texture, and on to its levels below `levels`.
void UploadRows(const Bitmap& bitmap, int top, int bottom, int to, int layer, int level, int levels) {
    if (top >= bottom || bitmap.width == 0)
        return;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, to, layer, bitmap.width, bottom - top, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.At(0, top));
    if (level + 1 < levels) {
        const Bitmap half = bitmap.Halved(top, bottom);
        UploadRows(half, 0, half.height, to / 2, layer, level + 1, levels);
    }
}

} // namespace

ArrayTexture::ArrayTexture(int width, int height, int layers, int levels) : _levels(levels) {
    glGenTextures(1, &_name);
    Bind();
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, width, height, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (glGetError() == GL_OUT_OF_MEMORY) {
        glDeleteTextures(1, &_name);
        throw std::runtime_error("The graphics driver has no room for the game's pictures.");
    }
}

ArrayTexture::~ArrayTexture() {
    glDeleteTextures(1, &_name);
}

void ArrayTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D_ARRAY, _name);
}

void ArrayTexture::Upload(const Bitmap& bitmap, int layer, int level) {
    Bind();
    UploadRows(bitmap, 0, bitmap.height, 0, layer, level, level + 1);
}

void ArrayTexture::UploadTouched(Bitmap& bitmap, int layer) {
    Bind();
    if (bitmap.touchedTop == bitmap.touchedBottom)
        return;
    const int block = 1 << (_levels - 1); // rows that make one row of the smallest level
    const int top = bitmap.touchedTop / block * block;
    const int bottom = std::min((bitmap.touchedBottom + block - 1) / block * block, bitmap.height);
    UploadRows(bitmap, top, bottom, top, layer, 0, _levels);
    bitmap.touchedTop = bitmap.touchedBottom = 0;
}

} // namespace Platform
