/*
 * Splits text into characters with the colour in force at each, or strips the colour tags from it.
 * PopTag does the recognising for both ParseMarkup and StripMarkup, so what one treats as a tag
 * the other removes. Open colours form a stack, with the innermost last.
 */
#include "platform/ui/Markup.h"

#include "platform/render/Font.h"

#include <charconv>

namespace Platform {
namespace {

constexpr std::string_view OpeningTag = "<color=";
constexpr std::string_view ClosingTag = "</color>";

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", Colors::White}, {"black", Colors::Black}, {"grey", Colors::Gray},     {"red", Colors::Red},
    {"green", Colors::Green}, {"blue", Colors::Blue},   {"yellow", Colors::Yellow}, {"orange", Color::Hex(0xffa500)},
};

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, color] : NamedColors)
        if (text == name)
            return color;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // The digits must run right to the end; "#12g456" stops at the g and is no colour.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return {};
    // For "#ff000080" the upper 24 bits are the colour ff0000, and the last byte, 128 out of 255,
    // is an alpha of about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 255) / 255);
}

// Takes a tag off the front of the text, if one is there, and applies it to the colours in force.
bool PopTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.starts_with(ClosingTag)) {
        // A closing tag with nothing open is still taken off the text.
        if (!colors.empty())
            colors.pop_back();
        text.remove_prefix(ClosingTag.size());
        return true;
    }
    const size_t end = text.starts_with(OpeningTag) ? text.find('>') : text.npos;
    if (end == text.npos)
        return false;
    const std::optional<Color> color = ParseColor(text.substr(OpeningTag.size(), end - OpeningTag.size()));
    // The text is left untouched on failure, so the caller takes the "<" as an ordinary character
    // and tries again behind it.
    if (!color)
        return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    while (!text.empty())
        if (!PopTag(text, colors))
            characters.push_back({PopCodePoint(text), colors.empty() ? std::nullopt : std::optional(colors.back())});
    return characters;
}

std::vector<StyledCharacter> ParseLiteral(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty())
        characters.push_back({PopCodePoint(text), {}});
    return characters;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (PopTag(text, colors))
            continue;
        // Single bytes will do here, as "<" cannot occur inside a longer UTF-8 character.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

} // namespace Platform
