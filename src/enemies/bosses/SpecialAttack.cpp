/*
 * Enrols an attack with the handler above it when it is enabled, if there is one.
 */
#include "enemies/bosses/SpecialAttack.h"

#include "enemies/bosses/SpecialAttacksHandler.h"

namespace Game {

void SpecialAttack::OnEnable() {
    if (auto* handler = Host().GetInParents<SpecialAttacksHandler>())
        handler->RegisterAttack(*this);
}

} // namespace Game
