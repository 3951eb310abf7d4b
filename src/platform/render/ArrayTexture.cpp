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

// Four bytes a texel, on every level.
size_t BytesOf(int width, int height, int layers, int levels) {
    size_t bytes = 0;
    for (int level = 0; level < levels; ++level)
        bytes += static_cast<size_t>(std::max(width >> level, 1)) * std::max(height >> level, 1) * layers * 4;
    return bytes;
}

// A driver keeps the texture that the last draw read from until the next draw, so one that draws nothing lets go of it:
// the memory is free before a new texture takes its place.
void LetGo() {
    GLint vertexArray = 0;
    GLint scissor[4] = {};
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_SCISSOR_BOX, scissor);
    glBindVertexArray(0);
    glScissor(0, 0, 0, 0);
    glDrawArrays(GL_POINTS, 0, 1);
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    glBindVertexArray(vertexArray);
    glFinish();
}

} // namespace

ArrayTexture::Memory ArrayTexture::_held;

ArrayTexture::ArrayTexture(int width, int height, int layers, int levels) : _layers(layers), _levels(levels) {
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
    _bytes = BytesOf(width, height, layers, levels);
    _held.bytes += _bytes;
    _held.peakBytes = std::max(_held.peakBytes, _held.bytes);
}

ArrayTexture::~ArrayTexture() {
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    glDeleteTextures(1, &_name);
    LetGo();
    _held.bytes -= _bytes;
}

void ArrayTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D_ARRAY, _name);
}

void ArrayTexture::Upload(const Bitmap& bitmap, int layer, int level) {
    Bind();
    UploadRows(bitmap, 0, bitmap.height, 0, layer, level, level + 1);
}

void ArrayTexture::UploadAt(const Bitmap& rows, int to, int layer) {
    Bind();
    UploadRows(rows, 0, rows.height, to, layer, 0, _levels);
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
