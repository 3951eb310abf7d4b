/*
 * Turns the text of a tuning value into a typed one, with the parser for T chosen at compile time.
 * TryConvertText gives none for text that does not parse, and ConvertText builds on it to throw
 * with that text quoted. The template bodies are in this source file, so callers elsewhere rely on
 * the instantiations at the end.
 */
#include "data/ConvertText.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

#include "platform/base/Text.h"

namespace Game {
namespace {

// Only a comma before exactly three digits groups: "0,5" is a mistake to report, not five.
std::string WithoutGrouping(std::string_view text) {
    // Without a point or an exponent this is npos, which is above every index, so commas anywhere
    // in the text may group.
    const std::size_t fraction = text.find_first_of(".eE");
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The min turns npos into the text's length, so that a group may end the text. In
        // "1,234.5" the comma at 1 has its next non-digit at 5 and is dropped; in "0,45" the
        // digits end at 4, not 5, so the comma stays for the parser to see.
        const bool groups = text[i] == ',' && i > 0 && i < fraction &&
                            std::min(text.find_first_not_of("0123456789", i + 1), text.size()) == i + 4;
        if (!groups)
            digits += text[i];
    }
    return digits;
}

} // namespace

template <class T>
std::optional<T> TryConvertText(std::string_view text) {
    // Float and double alone lose their grouping commas first; the text of an int reaches its
    // parser unchanged.
    if constexpr (std::same_as<T, bool>)
        return Platform::ParseBool(text);
    else if constexpr (std::same_as<T, int>)
        return Platform::ParseInt(text);
    else if constexpr (std::same_as<T, float>)
        return Platform::ParseFloat(WithoutGrouping(text));
    else if constexpr (std::same_as<T, double>)
        return Platform::ParseDouble(WithoutGrouping(text));
    else
        return std::string(text);
}

template <class T>
T ConvertText(std::string_view text) {
    if (const std::optional<T> value = TryConvertText<T>(text))
        return *value;
    const char* wanted = std::same_as<T, bool> ? "true or false" : std::same_as<T, int> ? "a whole number" : "a number";
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

template std::optional<bool> TryConvertText(std::string_view);
template std::optional<int> TryConvertText(std::string_view);
template std::optional<float> TryConvertText(std::string_view);
template std::optional<double> TryConvertText(std::string_view);
template std::optional<std::string> TryConvertText(std::string_view);
template bool ConvertText(std::string_view);
template int ConvertText(std::string_view);
template float ConvertText(std::string_view);
template double ConvertText(std::string_view);
template std::string ConvertText(std::string_view);

} // namespace Game
