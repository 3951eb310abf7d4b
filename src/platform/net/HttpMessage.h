#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Platform {

struct HttpRequest {
    std::string Url{}; // http or https
    std::string Method = "GET";
    std::map<std::string, std::string> Headers{};
    // Headers that carry a key. Such a request goes only over verified HTTPS or to loopback, and follows no redirect.
    std::map<std::string, std::string> SecretHeaders{};
    std::string Body{};
    float TimeoutSeconds = 20;          // real time, for the whole exchange
    std::size_t MaxBodySize = 16 << 20; // of the answer once decoded, in bytes; counted as it arrives
};

struct HttpResponse {
    int Status = 0;      // 0 when no whole answer came
    std::string Body{};  // also for a status that means failure
    std::string Error{}; // empty for a whole answer with a 2xx status; never holds a key
    bool TimedOut = false;

    bool Succeeded() const { return Error.empty(); }
};

} // namespace Platform
