#pragma once

#include "platform/hosted/Journal.h"
#include "platform/scene/Engine.h"
#include <string_view>

namespace Platform {

// Stands in for an install-attribution service. It sends nothing: events go to "attribution.jsonl" in the data folder.
class AttributionClient : public Module {
public:
    static AttributionClient& Get() { return Engine::Get<AttributionClient>(); }

    void Start() {
        _isStarted = true;
        _journal.Write(Json().Set("started", true));
    }
    bool IsStarted() const { return _isStarted; }
    void SendEvent(std::string_view name) { _journal.Write(Json().Set("event", name)); }

private:
    Journal _journal{"attribution"};
    bool _isStarted = false;
};

} // namespace Platform
