#pragma once

#include <memory>

#include "platform/async/Future.h"
#include "platform/net/HttpMessage.h"
#include "platform/scene/Engine.h"

namespace Platform {

// The HTTP client, and the word on whether there is a network at all. Requests advance once a frame and never block
// one. Certificates are always verified.
class Http : public Module {
public:
    Http();
    ~Http() override;

    static Http& Get() { return Engine::Get<Http>(); }

    // Never throws: a failure is a response with an Error. The request is dropped once nobody holds the future, so it
    // ends with the task that awaits it.
    Future<HttpResponse> Send(HttpRequest request);

    // Without a network every request fails, those under way too, and so does every built-in hosted service.
    bool IsReachable() const { return _isReachable; }
    void SetReachable(bool isReachable);
    // For stand-ins: throws what a hosted service would without a network.
    void RequireNetwork() const;

    // Time-outs count real time, so a launcher that runs frames faster than that slows down while this is true.
    bool HasOpenRequests() const;

    void OnFrame(FramePhase phase) override;

private:
    struct Connections;

    std::unique_ptr<Connections> _connections; // made by the first request, which keeps TLS out of the launch
    bool _isReachable = true;
};

} // namespace Platform
