#pragma once

#include <curl/curl.h>
#include <memory>

#include "platform/net/HttpMessage.h"

namespace Platform {

// One request on libcurl, from its options to its answer. For Http.cpp alone.
class HttpTransfer {
public:
    // Why the request may not be sent; empty when it may.
    static std::string Refusal(const HttpRequest& request);

    HttpTransfer(CURLM* multi, HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool Uses(const CURL* handle) const { return handle == _handle.get(); }
    // Before each frame's turn of the client: the transfer may take its share of bytes again.
    void StartFrame();
    HttpResponse TakeResponse(CURLcode result);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer);

    CURLM* _multi;
    HttpRequest _request;
    std::string _received;
    bool _isTooLarge = false;
    std::size_t _receivedThisFrame = 0;
    bool _isPaused = false;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _handle{curl_easy_init(), curl_easy_cleanup};
};

} // namespace Platform
