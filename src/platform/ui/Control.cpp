/*
 * Decides whether a control may be operated, from its own flag and the groups above it, and plays
 * its sound.
 */
#include "platform/ui/Control.h"

#include "platform/audio/AudioService.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

bool Control::IsInteractable() const {
    return interactable && AreGroupsInteractable();
}

// Starts at the control's own object, so a group beside it counts too. Disabled groups are passed
// over.
bool Control::AreGroupsInteractable() const {
    for (const SceneObject* object = &Host(); object; object = object->Parent())
        if (const CanvasGroup* group = object->Get<CanvasGroup>(); group && group->IsEnabled() && !group->interactable)
            return false;
    return true;
}

void Control::PlaySound() const {
    if (!sound.empty())
        Engine::Get<AudioService>().Play(sound);
}

} // namespace Platform
