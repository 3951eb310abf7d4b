#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Enum.h"

namespace Game {

// The types that the game reads its attributes as; see ConvertText for what each accepts.
NAMED_ENUM(AttributeType, Bool, Int, Float, Double, Text);

// Each game attribute that the game reads, with the type that it reads it as. A hosted database must hold a value of
// that type in every attribute that a run reads as it starts, or it is refused as it loads; any other attribute is
// checked by its reader alone, which says what is wrong with it and goes on without it.
namespace AttributeTypes {

// The come-back notifications are the attributes "LocalNotification_<n>_Text" and "_Time", n from 1 to this.
inline constexpr int ComeBackNotifications = 9;

// None for an attribute that the game does not read.
std::optional<AttributeType> Of(std::string_view key);

// Whether the start of a run reads it, and waits for it: a value of another type there would end the run's start.
bool IsReadAsARunStarts(std::string_view key);

// What is wrong with the value for the attribute's type, such as `expected a number, found "0,45"`; none when it
// converts, or when nobody declared the attribute. A null converts to text only.
std::optional<std::string> FaultOf(std::string_view key, const std::optional<std::string>& value);

template <class T>
constexpr AttributeType TypeOf = std::same_as<T, bool>     ? AttributeType::Bool
                                 : std::same_as<T, int>    ? AttributeType::Int
                                 : std::same_as<T, float>  ? AttributeType::Float
                                 : std::same_as<T, double> ? AttributeType::Double
                                                           : AttributeType::Text;

} // namespace AttributeTypes
} // namespace Game
