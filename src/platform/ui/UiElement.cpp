/*
 * Fetches an element's rectangle from its host object at each call, keeping no pointer.
 */
#include "platform/ui/UiElement.h"

#include "platform/scene/SceneObject.h"

namespace Platform {

RectTransform& UiElement::Frame() const {
    return Host().GetOrAdd<RectTransform>();
}

} // namespace Platform
