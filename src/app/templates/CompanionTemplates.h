#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/animation/AnimatorController.h"
#include "platform/scene/Template.h"

namespace Game {

// Both are tuned by content/config/companion.json.

// The body, which takes its looks and its decisions from the character that it is given.
Template CompanionTemplate();
// The states of the companion with that id, and the ways between them.
AnimatorController CompanionBrain(const std::string& characterId);

} // namespace Game
