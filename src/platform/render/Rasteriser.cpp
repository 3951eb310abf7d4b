/*
 * Turns a finished draw list into pixels. The constructor builds the one program and sets the GL
 * state that stays fixed; nothing here binds another program, vertex array or array buffer later,
 * so Draw relies on those bindings. Draw uploads the quads of the whole list at once, clears the
 * screen and walks the batches in list order, giving each its scissor and its texture before its
 * instances are drawn. Capture sends the same Draw into a renderbuffer and reads that back.
 */
#include "platform/render/Rasteriser.h"

#include "platform/render/Screen.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace Platform {
namespace {

constexpr Color BarColor{0.06f, 0.04f, 0.045f, 1};

// The strip has no vertex data of its own: gl_VertexID 0 to 3 means bottom left, bottom right, top
// left, top right, so odd numbers are right and numbers below 2 are bottom. Corners come in layout
// pixels. The flash colour shares its attribute with the page number, which must arrive as a whole
// number, so the colour is divided by 255 here instead.
constexpr const char* VertexShader = R"(#version 300 es
layout(location = 0) in vec4 bottomCorners;
layout(location = 1) in vec4 topCorners;
layout(location = 2) in vec4 bottomTexels;
layout(location = 3) in vec4 topTexels;
layout(location = 4) in vec4 leftColor;
layout(location = 5) in vec4 rightColor;
layout(location = 6) in vec4 flashAndPage;
uniform vec2 toClip;
uniform vec2 origin;
uniform vec2 toTexture;
uniform int layerOfPage[128];
out vec2 uv;
out vec4 color;
flat out vec4 flash;
void main() {
    bool right = (gl_VertexID & 1) != 0;
    vec4 corners = gl_VertexID < 2 ? bottomCorners : topCorners;
    vec4 texels = gl_VertexID < 2 ? bottomTexels : topTexels;
    gl_Position = vec4(((right ? corners.zw : corners.xy) + origin) * toClip - 1.0, 0.0, 1.0);
    uv = (right ? texels.zw : texels.xy) * toTexture;
    color = right ? rightColor : leftColor;
    flash = vec4(flashAndPage.rgb / 255.0, layerOfPage[int(flashAndPage.a)]);
})";
// The shader text spells out the length of layerOfPage, since it cannot see the C++ constant.
// Change both together.
static_assert(Atlas::MaxPages == 128);

// The flash is weighted by the texel's alpha, so it does not spill into the empty parts of a
// picture. It adds nothing to the alpha.
constexpr const char* FragmentShader = R"(#version 300 es
precision mediump float;
uniform mediump sampler2DArray pages;
in highp vec2 uv;
in vec4 color;
flat in vec4 flash;
out vec4 result;
void main() {
    vec4 texel = texture(pages, vec3(uv, flash.a));
    result = texel * color + vec4(flash.rgb * texel.a, 0.0);
})";

// How one vec4 input of the vertex shader is read out of a Quad.
struct Attribute {
    GLenum type;
    bool normalised;
    size_t offset;
};

// An entry's index is its location in the vertex shader, so the order must match. Four values are
// read for each: the first entry takes two corners, and the second skips those two to reach the
// top pair. Normalised bytes arrive as 0 to 1, the others with their plain value.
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
        // This only marks the shader for deletion. It lives on while it is attached, and goes with
        // the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile makes the link fail too, so this one check covers both
    // steps.
    if (linked)
        return program;
    char reason[256] = "";
    glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
    // Deleted before the throw, because the destructor does not run for a constructor that throws.
    glDeleteProgram(program);
    throw std::runtime_error(std::string("The graphics driver rejects the OpenGL ES 3 shaders: ") + reason);
}

void Scissor(const Rect& pixels) {
    const glm::ivec2 low(glm::round(pixels.min));
    const glm::ivec2 size = glm::ivec2(glm::round(pixels.max)) - low;
    glScissor(low.x, low.y, size.x, size.y);
}

// glClear obeys the scissor, which confines it to these pixels. The scissor stays set afterwards,
// and the colour's own alpha is ignored.
void Clear(const Rect& pixels, Color color) {
    Scissor(pixels);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Rasteriser::Rasteriser() : _program(BuildProgram()) {
    _toClipLocation = glGetUniformLocation(_program, "toClip");
    _originLocation = glGetUniformLocation(_program, "origin");
    _toTextureLocation = glGetUniformLocation(_program, "toTexture");
    _layersLocation = glGetUniformLocation(_program, "layerOfPage");
    // glUniform calls act on the program in use, so this must come before the first of them.
    glUseProgram(_program);

    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    for (GLuint i = 0; i < std::size(Attributes); ++i) {
        glEnableVertexAttribArray(i);
        // Steps to the next Quad once for each instance, not for each vertex, so that all four
        // vertices read the same one.
        glVertexAttribDivisor(i, 1);
    }
    glEnable(GL_BLEND);
    // Suits colours already multiplied by their alpha. A result with alpha 0 leaves what is below
    // in place and adds to it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
}

Rasteriser::~Rasteriser() {
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteProgram(_program);
}

// A bitmap of its own is a texture of one layer, which serves whatever layer the shader asks for.
void Rasteriser::Bind(const std::shared_ptr<Bitmap>& bitmap) {
    Vec2 size(Atlas::PageSide);
    if (bitmap) {
        size = {bitmap->width, bitmap->height};
        const auto [entry, isNew] = _bitmaps.try_emplace(bitmap, bitmap->width, bitmap->height, 1, 1);
        // A new texture holds none of the pixels yet, so all rows are marked and the upload below
        // sends the whole bitmap. Later calls send just what was touched since.
        if (isNew)
            bitmap->Touch(0, bitmap->height);
        entry->second.UploadTouched(*bitmap, 0);
    } else {
        _atlas.Bind();
    }
    // Quads store texel positions as integers, TexelSteps to a texel. This factor takes them to
    // the 0 to 1 range of the texture that was just bound.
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
    // A count of 1 means that the map holds the last reference: nobody else can draw or change
    // that bitmap any more, so its texture can go.
    std::erase_if(_bitmaps, [](const auto& entry) { return entry.first.use_count() == 1; });
    _atlas.Prepare(list);
    glUniform1iv(_layersLocation, static_cast<GLsizei>(_atlas.Layers().size()), _atlas.Layers().data());

    const Rect viewport = Screen::Viewport();
    const Vec2 size = viewport.max - viewport.min;
    if (size != Screen::WindowSize())
        Clear({{0, 0}, Screen::WindowSize()}, BarColor);
    Clear(viewport, list.background);
    // The whole window, so that the bars can be drawn on too; the scissor keeps everything else to its own clip.
    const Vec2 window = Screen::WindowSize();
    // 2 for a list 1080 wide in a viewport of 540 pixels.
    const Vec2 layoutPerPixel = list.Size() / size;
    glViewport(0, 0, static_cast<GLsizei>(window.x), static_cast<GLsizei>(window.y));
    // Example: that viewport starts at pixel 30 of a window 600 wide. The origin is then 60 and
    // the factor 2 / 1200, so layout x 0 lands at 60 * 2 / 1200 - 1 = -0.9, which is pixel 30 of
    // 600.
    glUniform2f(_toClipLocation, 2 / (window.x * layoutPerPixel.x), 2 / (window.y * layoutPerPixel.y));
    glUniform2f(_originLocation, viewport.min.x * layoutPerPixel.x, viewport.min.y * layoutPerPixel.y);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Quads().size_bytes()), list.Quads().data(),
                 GL_STREAM_DRAW);

    const Vec2 scale = size / list.Size();
    for (const DrawList::Batch& batch : list.Batches()) {
        // Clips are in layout pixels, whereas the scissor counts device pixels from the window's
        // corner.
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
    // OpenGL gives the bottom row first, so the rows are swapped end for end. With an odd height
    // the middle row stays where it is.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + size.x, &picture.At(0, size.y - 1 - y));

    // Deleting the bound framebuffer binds the default one again.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &target);
    return picture;
}

} // namespace Platform
