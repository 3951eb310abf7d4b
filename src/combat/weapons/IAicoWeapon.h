#pragma once

#include "core/Prelude.h"
#include "platform/base/FastArray.h"

namespace Game {

// A weapon that the companion's states switch on and off, and can turn on the player.
class IAicoWeapon {
public:
    virtual void SetAutoAttack(bool isOn) = 0;
    virtual void SetAttackPlayer(bool isOn) = 0;
    virtual const FastArray<SceneObject*>& Targets() const = 0;

protected:
    ~IAicoWeapon() = default;
};

} // namespace Game
