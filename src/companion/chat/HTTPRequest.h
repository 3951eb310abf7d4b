#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace Game {

using TextCallback = std::function<void(const std::string&)>;

// The web requests of the companion's two clients. A request ends with its owner, and the handle tells when it is over,
// whichever way it went. Callbacks run on the main thread; for a request that cannot leave, before the call returns.
class HTTPRequest {
public:
    struct Header {
        std::string name, value;
        bool isSecret = false; // holds a key: never logged, and never sent in the clear to another machine
    };
    using Headers = std::vector<Header>;
    using ResponseCallback = std::function<void(const std::string& response, bool isError, const TextCallback& extra)>;
    using ResponseCallbackData = ResponseCallback; // the string holds bytes

    static inline float TimeoutSeconds = 15; // real time
    // The longest answers, decoded, that a chat reply and a spoken line need; a longer one is refused as it arrives.
    static inline std::size_t MaxTextAnswerBytes = 64 << 10, MaxDataAnswerBytes = 2 << 20;

    // After a failure the callback gets the error's text and no extra callback.
    static TaskHandle SendHttpRequest(Owner owner, std::string url, std::string method, std::string body,
                                      const Headers& headers, ResponseCallback callback,
                                      TextCallback additionalCallback = {});
    // A failure is only logged.
    static TaskHandle SendHttpRequestData(Owner owner, std::string url, std::string method, std::string body,
                                          const Headers& headers, ResponseCallbackData callback,
                                          TextCallback additionalCallback = {});
};

} // namespace Game
