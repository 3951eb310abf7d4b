#pragma once

#include "core/Prelude.h"

namespace Game {

// The first step of start-up: where the device asks for tracking consent, attribution starts only after the answer,
// whichever it is.
class IdfaInit : public Component {
public:
    bool requireIDFA = true;

    Task<> Initialize();

private:
    bool _initialized = false;
};

} // namespace Game
