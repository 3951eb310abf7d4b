#pragma once

#include "platform/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct stbtt_fontinfo;

namespace Platform {

// The font file behind Font: its metrics, and its glyphs as they have been rasterised onto the painted pages. It is
// read at first use; if that fails, one error is logged, and text keeps plausible metrics and draws nothing.
class Typeface {
public:
    static constexpr int Phases = 3;      // positions within a pixel at which small text is rasterised
    static constexpr int SpreadSteps = 4; // to a pixel

    struct GlyphKey {
        char32_t character = 0;
        int size = 0;   // the em in pixels
        int spread = 0; // growth on every side, in SpreadSteps
        int phase = 0;
    };

    struct Glyph {
        int page = 0;
        Rect texels;
        Rect area; // pixels from the pen, y up; empty for a blank
    };

    static Typeface& Get();
    ~Typeface();

    static std::string FilePath();

    float Advance(char32_t character); // in ems
    float Kerning(char32_t left, char32_t right);
    Glyph Find(const GlyphKey& key);

    // Call between frames: starts afresh when the pages have filled up with sizes that may be long out of use.
    void MakeRoom();

private:
    Typeface();
    int IndexOf(char32_t character) const;
    Glyph Rasterise(const GlyphKey& key);

    std::vector<unsigned char> _file;
    std::unique_ptr<stbtt_fontinfo> _info; // points into _file; null when the file is unusable
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    bool _pageFull = false;
};

} // namespace Platform
