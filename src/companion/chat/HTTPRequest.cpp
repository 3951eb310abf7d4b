/*
 * Turns both public calls into the same kind of task: Start adds the timeout and headers, and
 * Exchange sends the request, waits for the response and calls back. The two calls differ in the
 * size limit for the answer and in whether the callback hears of a failure. The extra callback is
 * not run here but handed to the main one on success.
 */
#include "companion/chat/HTTPRequest.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/StandIn.h"

namespace Game {
namespace {

// The parameters are taken by value because the coroutine must own them: it goes on after the call
// that started it has returned.
Task<> Exchange(HttpRequest request, HTTPRequest::ResponseCallback callback, TextCallback extra) {
    const HttpResponse response = co_await StandIn::SendOrAnswer(std::move(request));
    if (response.Succeeded()) {
        OrrowinLogger::Log("Success:");
        callback(response.Body, /*isError=*/false, extra);
    } else {
        OrrowinLogger::LogError("Failed: " + response.Error);
        callback(response.Error, /*isError=*/true, nullptr);
    }
}

TaskHandle Start(Owner owner, HttpRequest request, const HTTPRequest::Headers& headers,
                 HTTPRequest::ResponseCallback callback, TextCallback additionalCallback) {
    request.TimeoutSeconds = HTTPRequest::TimeoutSeconds;
    for (const HTTPRequest::Header& header : headers)
        (header.isSecret ? request.SecretHeaders : request.Headers)[header.name] = header.value;
    return StartTask(owner, Exchange(std::move(request), std::move(callback), std::move(additionalCallback)));
}

} // namespace

TaskHandle HTTPRequest::SendHttpRequest(Owner owner, std::string url, std::string method, std::string body,
                                        const Headers& headers, ResponseCallback callback,
                                        TextCallback additionalCallback) {
    return Start(owner,
                 {.Url = std::move(url),
                  .Method = std::move(method),
                  .Body = std::move(body),
                  .MaxBodySize = MaxTextAnswerBytes},
                 headers, std::move(callback), std::move(additionalCallback));
}

TaskHandle HTTPRequest::SendHttpRequestData(Owner owner, std::string url, std::string method, std::string body,
                                            const Headers& headers, ResponseCallbackData callback,
                                            TextCallback additionalCallback) {
    // The callback is captured by copy, as the wrapper is still needed after this call returns.
    // Exchange has already logged a failure by the time it is dropped here.
    const auto onSuccessOnly = [callback](const std::string& data, bool isError, const TextCallback& extra) {
        if (!isError)
            callback(data, isError, extra);
    };
    return Start(owner,
                 {.Url = std::move(url),
                  .Method = std::move(method),
                  .Body = std::move(body),
                  .MaxBodySize = MaxDataAnswerBytes},
                 headers, onSuccessOnly, std::move(additionalCallback));
}

} // namespace Game
