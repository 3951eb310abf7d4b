#pragma once

#include "core/Prelude.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Template.h"

namespace Game {

// A GoalDirectionIndicator with that picture in its frame.
Template GoalIndicatorTemplate(Sprite picture);

} // namespace Game
