#pragma once

#include <string>
#include <string_view>

namespace Platform::Url {

// A well-formed http or https address.
bool IsWebAddress(const std::string& url);

// An address that may be sent a key: https, or http to this machine.
bool IsSecure(const std::string& url);
bool IsLoopback(const std::string& url);

// Makes any text safe as one path segment or query value.
std::string Escape(std::string_view text);

// Joins with exactly one slash.
std::string Join(std::string_view base, std::string_view path);

} // namespace Platform::Url
