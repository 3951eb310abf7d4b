/*
 * Folds the settings of a canvas or group into its node: orders add up, alphas multiply, and one
 * group that lets taps through decides for its branch.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/UiSystem.h"

namespace Platform {

void Canvas::Awake() {
    UiSystem::Get().Register(*this);
}

void Canvas::Describe(UiNode& node) {
    node.inherited.sortingOrder += sortingOrder;
    node.own.escapesClip = sortingOrder != 0;
}

void CanvasGroup::Describe(UiNode& node) {
    node.inherited.tint.a *= Clamp01(alpha);
    node.inherited.takesTaps &= blocksTaps;
}

} // namespace Platform
