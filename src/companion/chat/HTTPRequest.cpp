#include "companion/chat/HTTPRequest.h"

#include "core/OrrowinLogger.h"
#include "platform/hosted/StandIn.h"

namespace Game {
namespace {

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

} // namespace

TaskHandle HTTPRequest::SendHttpRequest(Owner owner, std::string url, std::string method, std::string body,
                                        const Headers& headers, ResponseCallback callback,
                                        TextCallback additionalCallback) {
    HttpRequest request{
        .Url = std::move(url), .Method = std::move(method), .Body = std::move(body), .TimeoutSeconds = TimeoutSeconds};
    for (const Header& header : headers)
        (header.isSecret ? request.SecretHeaders : request.Headers)[header.name] = header.value;
    return StartTask(owner, Exchange(std::move(request), std::move(callback), std::move(additionalCallback)));
}

TaskHandle HTTPRequest::SendHttpRequestData(Owner owner, std::string url, std::string method, std::string body,
                                            const Headers& headers, ResponseCallbackData callback,
                                            TextCallback additionalCallback) {
    const auto onSuccessOnly = [callback](const std::string& data, bool isError, const TextCallback& extra) {
        if (!isError)
            callback(data, isError, extra);
    };
    return SendHttpRequest(owner, std::move(url), std::move(method), std::move(body), headers, onSuccessOnly,
                           std::move(additionalCallback));
}

} // namespace Game
