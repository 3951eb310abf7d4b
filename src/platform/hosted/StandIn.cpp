#include "platform/hosted/StandIn.h"

#include <fmt/core.h>

#include "platform/hosted/LocalVoice.h"
#include "platform/hosted/ScriptedChat.h"
#include "platform/net/Http.h"

namespace Platform::StandIn {

Task<HttpResponse> SendOrAnswer(HttpRequest request) {
    const bool isChat = request.Url.starts_with(ChatOrigin);
    if (!isChat && !request.Url.starts_with(SpeechOrigin))
        co_return co_await Http::Get().Send(std::move(request));

    HttpResponse response;
    try {
        Http::Get().RequireNetwork();
        const Task<std::string> answer =
            isChat ? Engine::Get<ScriptedChat>().Complete(request.Body) : Engine::Get<LocalVoice>().Say(request.Body);
        std::string body = co_await answer;
        // Keeps to the request's own limit: a body of exactly MaxBodySize passes, one byte more
        // fails.
        if (body.size() > request.MaxBodySize)
            throw std::runtime_error(fmt::format("The answer is larger than {} bytes", request.MaxBodySize));
        response = {.Status = 200, .Body = std::move(body)};
    } catch (const std::exception& error) {
        response.Error = error.what();
    }
    co_return response;
}

} // namespace Platform::StandIn
