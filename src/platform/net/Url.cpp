/*
 * Checks web addresses and puts them together. IsWebAddress, IsSecure and IsLoopback compare the
 * scheme or host that PartOf reads; it gives empty text for a malformed address, which matches
 * none of the accepted values, so such an address fails these checks. BrowserAddress runs the
 * parser itself, because it has to pass on curl's reason.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

#include "platform/base/Text.h"

namespace Platform::Url {
namespace {

// Read by the parser that makes the request, so that both agree on who the host is. Empty when malformed.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    // The parser reads a C string and would stop at a null byte, judging a shorter address than
    // the string holds.
    if (url.find('\0') != std::string::npos || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return ToLower(text);
}

} // namespace

bool IsWebAddress(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    // curl also accepts other numbers of slashes after the scheme, such as "http:/host", so the
    // literal prefix is checked as well.
    return (scheme == "http" || scheme == "https") && ToLower(url).starts_with(scheme + "://");
}

std::string BrowserAddress(std::string_view text) {
    text = Trim(text);
    if (text.empty())
        throw std::invalid_argument("the address is empty");
    // As a signed char, a byte of UTF-8 text above 0x7F would be negative and count as a control
    // character.
    if (std::ranges::any_of(text, [](unsigned char c) { return c < ' ' || c == 0x7f; }))
        throw std::invalid_argument("it holds a control character, such as a line break");
    const std::string url = ReplaceAll(text, " ", "%20");
    if (const std::string lower = ToLower(url); !lower.starts_with("http://") && !lower.starts_with("https://"))
        throw std::invalid_argument("only http and https addresses are opened");
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (const CURLUcode error = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); error != CURLUE_OK)
        throw std::invalid_argument(fmt::format("it is no well-formed address: {}", curl_url_strerror(error)));
    return url;
}

bool IsSecure(const std::string& url) {
    return IsWebAddress(url) && (PartOf(url, CURLUPART_SCHEME) == "https" || IsLoopback(url));
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    return host == "localhost" || host == "[::1]" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET);
}

std::string Escape(std::string_view text) {
    // For a length of 0 curl measures the text with strlen, so even an empty view needs a
    // terminated copy.
    const std::string terminated(text);
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, terminated.c_str(), static_cast<int>(terminated.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string Join(std::string_view base, std::string_view path) {
    // "a//" and "/b" give "a/b"; an empty path leaves the base with one slash at its end.
    while (base.ends_with('/'))
        base.remove_suffix(1);
    while (path.starts_with('/'))
        path.remove_prefix(1);
    return fmt::format("{}/{}", base, path);
}

} // namespace Platform::Url
