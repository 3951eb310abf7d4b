#pragma once

#include <deque>

#include "platform/scene/Module.h"
#include "platform/tween/TweenState.h"

namespace Platform {

// Advances every tween once a frame, in the order made. States are recycled, so steady play allocates none.
class TweenRunner : public Module {
public:
    float gameClockScale = 1;

    TweenState& Add(Owner owner);
    const std::vector<TweenState*>& Running() const { return _running; }

    void OnFrame(FramePhase phase) override;

private:
    std::deque<TweenState> _states;
    std::vector<TweenState*> _running, _free;
};

} // namespace Platform
