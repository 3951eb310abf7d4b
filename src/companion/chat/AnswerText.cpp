/*
 * Removes double quotes from an answer, and shortens UTF-8 text to a limit counted in UTF-16
 * units.
 */
#include "companion/chat/AnswerText.h"

#include "platform/base/Text.h"

namespace Game::AnswerText {

std::string WithoutQuotes(std::string_view answer) {
    return Platform::ReplaceAll(answer, "\"", "");
}

std::string Shortened(std::string_view text, int maxUnits) {
    int units = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        const bool needsTwoUnits = byte >= 0xF0;
        // With a limit of 2, "a" makes 1 and an emoji's first byte makes 3, which gives "a...".
        units += startsCharacter + needsTwoUnits;
        if (units > maxUnits)
            return std::string(text.substr(0, at)) + "...";
    }
    return std::string(text);
}

} // namespace Game::AnswerText
