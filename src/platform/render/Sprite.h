#pragma once

#include "platform/base/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

struct Bitmap;

// A run of frames in a sprite sheet, such as "walk".
struct SpriteClip {
    std::string name;
    int first = 0;
    int count = 1;
    float fps = 0;
    bool loops = true;

    float Duration() const { return fps > 0 ? static_cast<float>(count) / fps : 0; }
    // The sheet's frame `seconds` into the clip. A clip that plays once rests on its last frame.
    int FrameAt(float seconds) const;
};

// Where the pixels of one cell are kept.
struct SpriteFrame {
    int page = 0;
    Rect texels;                  // on the page, from its top left
    Rect covered{{0, 0}, {1, 1}}; // the part of the cell that they show, y up; the rest of the cell is empty
};

// Widths of the edges that a nine-slice does not stretch, in art pixels.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Any() const { return left + top + right + bottom > 0; }
};

struct SpriteData {
    std::string name;
    Vec2 size{0, 0};
    Vec2 pivot{0.5f, 0.5f};
    SpriteBorder border;
    std::vector<SpriteFrame> frames;
    std::vector<SpriteClip> clips;
    std::shared_ptr<Bitmap> bitmap; // set when the pixels are a Texture's and not on an atlas page
};

// A picture or a sheet of equal cells, found by name: `Sprite("enemies/Boss_Bull")`. It is a handle the size of a
// pointer and stays valid for the life of the process. Finding one costs a hash look-up, so keep the handle. An unknown
// name logs one error and gives a magenta stand-in; an empty name gives the null sprite, which draws nothing.
class Sprite {
public:
    static constexpr float PixelsPerUnit = 54;

    Sprite() = default;
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}
    explicit Sprite(const SpriteData& data) : _data(&data) {}

    static bool Exists(std::string_view name);

    // Built in, white, and one world unit across.
    static Sprite White(); // a plain square
    static Sprite Disc();  // a circle with a crisp edge
    static Sprite Glow();  // a circle that fades from its centre to nothing

    explicit operator bool() const { return _data != &Null; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return _data->name; }
    Vec2 Size() const { return _data->size; } // of one cell, in art pixels
    Vec2 WorldSize() const { return _data->size / PixelsPerUnit; }
    Vec2 Pivot() const { return _data->pivot; } // fractions of a cell from its BOTTOM left
    const SpriteBorder& Border() const { return _data->border; }
    int FrameCount() const { return static_cast<int>(_data->frames.size()); }
    const std::vector<SpriteClip>& Clips() const { return _data->clips; }
    const SpriteClip* FindClip(std::string_view name) const; // null when the sheet has none of that name
    const SpriteData& Data() const { return *_data; }

private:
    static const SpriteData Null;
    const SpriteData* _data = &Null;
};

} // namespace Platform
