#pragma once

#include <string>
#include <string_view>

namespace Platform::Url {

// A well-formed http or https address.
bool IsWebAddress(const std::string& url);

// The address as a browser is handed it: blanks around it are dropped, and each within it is written as %20. Throws
// std::invalid_argument, saying what is wrong, for one that even so is no well-formed http or https address.
std::string BrowserAddress(std::string_view text);

// An address that may be sent a key: https, or http to this machine.
bool IsSecure(const std::string& url);
bool IsLoopback(const std::string& url);

// Makes any text safe as one path segment or query value.
std::string Escape(std::string_view text);

// Joins with exactly one slash.
std::string Join(std::string_view base, std::string_view path);

} // namespace Platform::Url
