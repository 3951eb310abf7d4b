#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game {

// Reads a tuning value from its text, whatever the locale; blanks around it are ignored. T is bool ("true" or "false"
// in any letter case), int, float, double (commas may group the digits) or std::string (taken as it stands).
template <class T>
std::optional<T> TryConvertText(std::string_view text);

// The same, but throws std::invalid_argument.
template <class T>
T ConvertText(std::string_view text);

} // namespace Game
