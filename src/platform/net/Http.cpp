/*
 * Runs HTTP requests on one curl multi handle without blocking. Send puts a request and its
 * promise into the open list. OnFrame drops the abandoned ones, lets curl do what it can at once
 * and answers those that have finished.
 */
#include "platform/net/Http.h"

#include <algorithm>
#include <list>

#include "platform/net/HttpTransfer.h"

namespace Platform {
namespace {

constexpr const char* NoNetwork = "The network is not reachable";

struct Exchange {
    Exchange(CURLM* multi, HttpRequest request, Promise<HttpResponse> promise)
        : transfer(multi, std::move(request)), answer(std::move(promise)) {}

    HttpTransfer transfer;
    Promise<HttpResponse> answer;
};

} // namespace

struct Http::Connections {
    // Declared before the list and so destroyed after it: the transfers, which were given this
    // handle, go first.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, curl_multi_cleanup};
    std::list<Exchange> open;

    Connections() {
        // A static local, so curl's global set-up runs once per process, however many Connections
        // are made.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi.reset(curl_multi_init());
    }
};

// Defined here, where Connections is a complete type, because the unique_ptr must be able to
// delete it.
Http::Http() = default;
Http::~Http() = default;

Future<HttpResponse> Http::Send(HttpRequest request) {
    const Promise<HttpResponse> answer;
    // An empty refusal means that the request may go. A refused one is answered at once and opens
    // no connection.
    if (const std::string refusal = _isReachable ? HttpTransfer::Refusal(request) : NoNetwork; !refusal.empty()) {
        answer.SetValue(HttpResponse{.Error = refusal});
        return answer.GetFuture();
    }
    if (!_connections)
        _connections = std::make_unique<Connections>();
    _connections->open.emplace_back(_connections->multi.get(), std::move(request), answer);
    return answer.GetFuture();
}

void Http::SetReachable(bool isReachable) {
    _isReachable = isReachable;
    if (isReachable || !_connections)
        return;
    for (const Exchange& exchange : _connections->open)
        exchange.answer.SetValue(HttpResponse{.Error = NoNetwork});
    _connections->open.clear();
}

void Http::RequireNetwork() const {
    if (!_isReachable)
        throw std::runtime_error(NoNetwork);
}

bool Http::HasOpenRequests() const {
    return _connections && !_connections->open.empty();
}

void Http::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Input || !HasOpenRequests())
        return;
    std::list<Exchange>& open = _connections->open;
    // Done before curl runs, so that no more work goes into a request whose answer nobody awaits.
    open.remove_if([](const Exchange& exchange) { return exchange.answer.IsAbandoned(); });

    for (Exchange& exchange : open)
        exchange.transfer.StartFrame();
    int count = 0;
    curl_multi_perform(_connections->multi.get(), &count);
    // One pass can finish several transfers, so the messages are read until none is left.
    while (const CURLMsg* message = curl_multi_info_read(_connections->multi.get(), &count)) {
        const auto done = std::ranges::find_if(
            open, [message](const Exchange& exchange) { return exchange.transfer.Uses(message->easy_handle); });
        done->answer.SetValue(done->transfer.TakeResponse(message->data.result));
        open.erase(done);
    }
}

} // namespace Platform
