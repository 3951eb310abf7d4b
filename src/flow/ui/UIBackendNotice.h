#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// A line under the start-up and loading art that tells what the game waits for: a back end that is slow to answer,
// or one that keeps silent, whose place the shipped data takes. Blank while there is nothing to wait for.
class UIBackendNotice : public Component {
public:
    Ref<TextLabel> label;
    std::string reachingText, silentText;
    float secondsBeforeReaching = 0.5f; // an answer that comes at once needs no word

    void OnEnable() override;
    void Update() override;

private:
    double _waitingSince = 0;
    bool _isWaiting = false;
};

} // namespace Game
