#include "platform/render/Rasteriser.h"

#include "platform/render/Atlas.h"
#include "platform/render/PaintedPage.h"
#include "platform/render/Screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

constexpr int MipLevels = 3;
constexpr int MipBlock = 1 << (MipLevels - 1); // rows that make one row of the smallest level
constexpr Color BarColor{0.06f, 0.04f, 0.045f, 1};

constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec4 bottomCorners;
layout(location = 1) in vec4 topCorners;
layout(location = 2) in vec4 bottomTexels;
layout(location = 3) in vec4 topTexels;
layout(location = 4) in vec4 leftColor;
layout(location = 5) in vec4 rightColor;
layout(location = 6) in vec4 flashAndPage;
uniform vec2 toClip;
uniform vec2 toTexture;
out vec2 uv;
out vec4 color;
flat out vec4 flash;
void main() {
    bool right = (gl_VertexID & 1) != 0;
    vec4 corners = gl_VertexID < 2 ? bottomCorners : topCorners;
    vec4 texels = gl_VertexID < 2 ? bottomTexels : topTexels;
    gl_Position = vec4((right ? corners.zw : corners.xy) * toClip - 1.0, 0.0, 1.0);
    uv = (right ? texels.zw : texels.xy) * toTexture;
    color = right ? rightColor : leftColor;
    flash = vec4(flashAndPage.rgb / 255.0, flashAndPage.a);
})";

// The bias keeps art shown at half size on the full-size level, where bilinear filtering is still clean and sharper.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform mediump sampler2DArray pages;
in highp vec2 uv;
in vec4 color;
flat in vec4 flash;
out vec4 result;
void main() {
    vec4 texel = texture(pages, vec3(uv, flash.a), -0.7);
    result = texel * color + vec4(flash.rgb * texel.a, 0.0);
})";

struct Attribute {
    GLenum type;
    bool normalised;
    size_t offset;
};

constexpr Attribute Attributes[] = {
    {GL_FLOAT, false, offsetof(Quad, corners)},
    {GL_FLOAT, false, offsetof(Quad, corners) + 2 * sizeof(Vec2)},
    {GL_UNSIGNED_SHORT, false, offsetof(Quad, texels)},
    {GL_UNSIGNED_SHORT, false, offsetof(Quad, texels) + 4 * sizeof(std::uint16_t)},
    {GL_UNSIGNED_BYTE, true, offsetof(Quad, leftColor)},
    {GL_UNSIGNED_BYTE, true, offsetof(Quad, rightColor)},
    {GL_UNSIGNED_BYTE, false, offsetof(Quad, flashAndPage)},
};

GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    char reason[256] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver rejects the OpenGL ES 3 shaders: ") + reason);
}

// Leaves it bound.
GLuint CreateTexture(int width, int height, int layers, int levels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, levels, GL_RGBA8, width, height, layers);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Copies rows [top, bottom) to row `to` of a layer of the bound texture, and on to its smaller levels.
void UploadRows(const Bitmap& bitmap, int top, int bottom, int to, int layer, int levels, int level = 0) {
    if (top >= bottom || bitmap.width == 0)
        return;
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, to, layer, bitmap.width, bottom - top, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    &bitmap.At(0, top));
    if (level + 1 < levels) {
        const Bitmap half = bitmap.Halved(top, bottom);
        UploadRows(half, 0, half.height, to / 2, layer, levels, level + 1);
    }
}

void UploadTouched(Bitmap& bitmap, int layer, int levels) {
    if (bitmap.touchedTop == bitmap.touchedBottom)
        return;
    const int top = bitmap.touchedTop / MipBlock * MipBlock;
    const int bottom = std::min((bitmap.touchedBottom + MipBlock - 1) / MipBlock * MipBlock, bitmap.height);
    UploadRows(bitmap, top, bottom, top, layer, levels);
    bitmap.touchedTop = bitmap.touchedBottom = 0;
}

void Scissor(const Rect& pixels) {
    const glm::ivec2 low(glm::round(pixels.min));
    const glm::ivec2 size = glm::ivec2(glm::round(pixels.max)) - low;
    glScissor(low.x, low.y, size.x, size.y);
}

void Clear(const Rect& pixels, Color color) {
    Scissor(pixels);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Rasteriser::Rasteriser() : _program(BuildProgram()), _pages(MipLevels) {
    _pages.ReadAhead(); // the interface's pages come first, and are decoded while the driver sets memory aside
    _toClipLocation = glGetUniformLocation(_program, "toClip");
    _toTextureLocation = glGetUniformLocation(_program, "toTexture");
    glUseProgram(_program);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    for (GLuint i = 0; i < std::size(Attributes); ++i) {
        glEnableVertexAttribArray(i);
        glVertexAttribDivisor(i, 1);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);

    _atlas = CreateTexture(PaintedPage::Side, PaintedPage::Side, Atlas::Get().PageCount(), MipLevels);
    if (glGetError() != GL_NO_ERROR)
        throw std::runtime_error("The graphics driver has no room for the game's pictures.");
    PaintedPage::Get().bitmap.Touch(0, PaintedPage::Get().UsedHeight());
}

Rasteriser::~Rasteriser() {
    for (const Uploaded& uploaded : _bitmaps)
        glDeleteTextures(1, &uploaded.texture);
    glDeleteTextures(1, &_atlas);
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

void Rasteriser::UploadPages(const DrawList& list) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, _atlas);
    UploadTouched(PaintedPage::Get().bitmap, PaintedPage::Index, MipLevels);
    if (_pages.AllTaken())
        return;

    std::vector<bool> needed(UINT8_MAX + 1);
    for (const Quad& quad : list.Quads())
        needed[quad.flashAndPage[3]] = true;
    for (int page = 0; page < Atlas::Get().PageCount(); ++page)
        if (needed[page])
            _pages.Request(page);
    for (int page = 0; page < Atlas::Get().PageCount(); ++page)
        if (needed[page])
            UploadPage(page);
}

void Rasteriser::UploadPage(int page) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, _atlas);
    const std::vector<Bitmap> levels = _pages.Take(page);
    for (int level = 0; level < std::ssize(levels); ++level)
        UploadRows(levels[level], 0, levels[level].height, 0, page, level + 1, level);
}

void Rasteriser::Preload() {
    if (const std::optional<int> page = _pages.ReadAhead())
        UploadPage(*page);
}

void Rasteriser::Bind(const std::shared_ptr<Bitmap>& bitmap) {
    Vec2 size(PaintedPage::Side);
    if (bitmap) {
        size = {bitmap->width, bitmap->height};
        const auto known = std::ranges::find(_bitmaps, bitmap, &Uploaded::bitmap);
        if (known == _bitmaps.end()) {
            _bitmaps.push_back({bitmap, CreateTexture(bitmap->width, bitmap->height, 1, 1)});
            bitmap->Touch(0, bitmap->height);
        } else {
            glBindTexture(GL_TEXTURE_2D_ARRAY, known->texture);
        }
        UploadTouched(*bitmap, 0, 1);
    } else {
        glBindTexture(GL_TEXTURE_2D_ARRAY, _atlas);
    }
    glUniform2f(_toTextureLocation, 1 / (size.x * Quad::TexelSteps), 1 / (size.y * Quad::TexelSteps));
}

void Rasteriser::DrawBatch(const DrawList::Batch& batch) {
    Bind(batch.bitmap);
    // OpenGL ES 3.0 cannot start at an instance other than the first, so the attributes move instead.
    for (GLuint i = 0; i < std::size(Attributes); ++i)
        glVertexAttribPointer(i, 4, Attributes[i].type, Attributes[i].normalised, sizeof(Quad),
                              reinterpret_cast<const void*>(batch.first * sizeof(Quad) + Attributes[i].offset));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, batch.count);
}

void Rasteriser::Draw(const DrawList& list) {
    std::erase_if(_bitmaps, [](const Uploaded& uploaded) {
        const bool abandoned = uploaded.bitmap.use_count() == 1;
        if (abandoned)
            glDeleteTextures(1, &uploaded.texture);
        return abandoned;
    });
    UploadPages(list);

    const Rect viewport = Screen::Viewport();
    const Vec2 size = viewport.max - viewport.min;
    if (size != Screen::WindowSize())
        Clear({{0, 0}, Screen::WindowSize()}, BarColor);
    Clear(viewport, list.background);
    glViewport(static_cast<GLint>(viewport.min.x), static_cast<GLint>(viewport.min.y), static_cast<GLsizei>(size.x),
               static_cast<GLsizei>(size.y));
    glUniform2f(_toClipLocation, 2 / list.Size().x, 2 / list.Size().y);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Quads().size_bytes()), list.Quads().data(),
                 GL_STREAM_DRAW);

    const Vec2 scale = size / list.Size();
    for (const DrawList::Batch& batch : list.Batches()) {
        Scissor({viewport.min + batch.clip.min * scale, viewport.min + batch.clip.max * scale});
        DrawBatch(batch);
    }
}

Bitmap Rasteriser::Capture(const DrawList& list) {
    const glm::ivec2 size(Screen::WindowSize());
    GLuint framebuffer = 0;
    GLuint target = 0;
    glGenRenderbuffers(1, &target);
    glBindRenderbuffer(GL_RENDERBUFFER, target);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target);

    Draw(list);
    Bitmap picture(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));

    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &target);
    return picture;
}

} // namespace Platform
