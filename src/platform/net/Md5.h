#pragma once

#include <string>
#include <string_view>

namespace Platform {

// As 32 lower-case hexadecimal digits. Good for naming things by their content, not for security.
std::string Md5(std::string_view bytes);

} // namespace Platform
