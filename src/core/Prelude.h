#pragma once

// What nearly every file of the game needs: the engine's vocabulary, usable without its namespace.

#include <fmt/core.h>

#include "platform/async/Task.h"
#include "platform/base/Enum.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/base/Observable.h"
#include "platform/base/Random.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Service.h"

namespace Game {
using namespace Platform;
} // namespace Game
