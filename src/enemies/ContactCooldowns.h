#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Game {

// The rule by which an enemy or a boss hurts what it touches: at once, and then each character at most once in a
// cooldown of game time.
class ContactCooldowns {
public:
    // Call it for every physics step of a contact. Does nothing during a pause, or when `other` is no character.
    void Touch(const SceneObject& other, int damage, float cooldown);

private:
    struct Entry {
        int characterId;
        float nextHitTime;
    };

    std::vector<Entry> _entries; // one for each character ever touched
};

} // namespace Game
