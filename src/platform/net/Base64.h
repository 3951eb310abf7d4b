#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The standard alphabet; white space is skipped. Nothing for text that is not base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace Platform
