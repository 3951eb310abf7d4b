#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

#include "platform/base/Text.h"
#include "platform/net/Url.h"

namespace Platform {
namespace {

constexpr long MaxRedirects = 5;
// What one transfer may take in a frame, after decoding; the rest waits in the client. A huge or inflating answer so
// costs frames, not one long frame: at 60 frames a second this still reads 15 MB a second.
constexpr std::size_t BytesPerFrame = 256 << 10;
// A read is decoded whole, and a kilobyte of deflate can hold a megabyte.
constexpr long BytesPerRead = 1 << 10;

bool CarriesKey(const HttpRequest& request) {
    return !request.SecretHeaders.empty() || std::ranges::any_of(request.Headers, [](const auto& header) {
        return EqualsIgnoreCase(header.first, "Authorization");
    });
}

} // namespace

std::string HttpTransfer::Refusal(const HttpRequest& request) {
    if (!Url::IsWebAddress(request.Url))
        return "Not an http or https address";
    if (CarriesKey(request) && !Url::IsSecure(request.Url))
        return "A key is sent only over https, or to this machine";
    for (const auto* headers : {&request.Headers, &request.SecretHeaders})
        for (const auto& [name, value] : *headers)
            if ((name + value).find_first_of("\r\n") != std::string::npos)
                return "A header holds a line break";
    return {};
}

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request) : _multi(multi), _request(std::move(request)) {
    const auto addHeader = [this](const std::string& line) {
        _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    };
    for (const auto* headers : {&_request.Headers, &_request.SecretHeaders})
        for (const auto& [name, value] : *headers)
            addHeader(name + ": " + value);
    addHeader("Expect:"); // plain servers never answer it, which would cost a second

    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(_handle.get(), option, value); };
    set(CURLOPT_URL, _request.Url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTPHEADER, _headers.get());
    set(CURLOPT_USERAGENT, "Cindervale/" CINDERVALE_VERSION);
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_BUFFERSIZE, BytesPerRead);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // giving up on a request does not wait for its name lookup
    set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.TimeoutSeconds * 1000)));
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    if (Url::IsLoopback(_request.Url))
        set(CURLOPT_NOPROXY, "*"); // through a proxy it would leave the machine, in the clear

    if (_request.Method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, _request.Method.c_str());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        set(CURLOPT_POSTFIELDS, _request.Body.data());
    } else if (!CarriesKey(_request)) {
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MaxRedirects);
        set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(_request.Url).starts_with("https") ? "https" : "http,https");
    }
    curl_multi_add_handle(_multi, _handle.get());
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(_multi, _handle.get());
}

HttpResponse HttpTransfer::TakeResponse(CURLcode result) {
    if (_isTooLarge)
        return {.Error = fmt::format("The answer is larger than {} bytes", _request.MaxBodySize)};
    if (result != CURLE_OK)
        return {.Error = curl_easy_strerror(result), .TimedOut = result == CURLE_OPERATION_TIMEDOUT};
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(_received), status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
}

void HttpTransfer::StartFrame() {
    _receivedThisFrame = 0;
    if (std::exchange(_isPaused, false))
        curl_easy_pause(_handle.get(), CURLPAUSE_CONT);
}

// The bytes come decoded, so an answer that inflates is refused as it grows.
std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
    self._isTooLarge = self._received.size() + count > self._request.MaxBodySize;
    if (self._isTooLarge)
        return 0;
    if (self._receivedThisFrame >= BytesPerFrame) {
        self._isPaused = true;
        return CURL_WRITEFUNC_PAUSE; // the same bytes come again once it goes on
    }
    self._received.append(bytes, count);
    self._receivedThisFrame += count;
    return count;
}

} // namespace Platform
