#pragma once

#include "platform/base/Enum.h"

namespace Platform {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack);

// Maps progress from 0 to 1 onto 0 to 1; the Back eases leave that range by a tenth on the way.
float Eased(Ease ease, float progress);

} // namespace Platform
