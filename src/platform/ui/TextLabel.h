#pragma once

#include "platform/ui/TextLayout.h"
#include "platform/ui/UiElement.h"

namespace Platform {

// Everything besides the text and its box that decides where the glyphs go.
struct TextFormat {
    float size = 44;
    float minSize = 0; // above 0: shrinks as far as this to fit its rectangle
    FontWeight weight = FontWeight::Bold;
    bool wrap = true;
    bool literal = false; // colour mark-up shows as it stands: for text from outside

    bool operator==(const TextFormat&) const = default;
};

// Text in a rectangle, with colour mark-up (see ParseMarkup). It is laid out again only when the text, the format or
// the room for it has changed, so setting the same text every frame is cheap.
class TextLabel : public Graphic {
public:
    explicit TextLabel(std::string text = {}) : _text(std::move(text)) {}

    TextFormat format;
    Align align = Align::Middle;
    Align verticalAlign = Align::Middle;
    float outline = 0; // width
    Color outlineColor = Color::Hex(0x24130f);
    float shadow = 0; // how far a second outline lies below the first
    // For a typewriter: only the first that many characters are drawn, and the rest are laid out all the same, so the
    // text never shifts. None draws them all.
    std::optional<std::size_t> shownCharacters;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    // As the player reads it, without the characters that are not shown yet.
    std::string PlainText() const;

    float Measure(const UiNode& node, Axis axis) override;
    void Draw(DrawList& list, const UiNode& node) override;

private:
    // A layout and the box that it was made for.
    struct Cached {
        std::optional<Vec2> box;
        TextLayout layout;
    };

    const TextLayout& LayOut(Cached& cache, Vec2 box);

    std::string _text;
    std::optional<TextFormat> _parsedFormat; // none after a change of text
    std::optional<std::size_t> _parsedShownCharacters;
    std::vector<StyledCharacter> _characters;
    Cached _unbounded, _wrapped, _shown;
};

} // namespace Platform
