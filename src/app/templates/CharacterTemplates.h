#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/scene/Template.h"

namespace Game {

class FloatingJoystick;
class SpriteFlash;

// What the player and the companion are both made of.
struct CharacterBody {
    Rigidbody& rigidbody;
    SpriteRenderer& sprite; // on a child, with the flash
    SpriteFlash& flash;
    Animator& animator; // idles or walks by its parameter "Speed"
    CircleCollider& magnet;
};

// Gives the object a solid body, an animated sprite from that sheet, a shadow and a pick-up magnet.
CharacterBody AddCharacterBody(SceneObject& character, const std::string& sheet);
SceneObject& AddPlayer(SceneObject& root);

// For the HUD
Template HealthBarTemplate();
// Over the whole parent, and steering the player. Add it first, so that buttons lie over it.
FloatingJoystick& AddJoystick(SceneObject& parent);

} // namespace Game
