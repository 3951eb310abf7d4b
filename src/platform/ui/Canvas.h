#pragma once

#include "platform/ui/UiElement.h"

namespace Platform {

// Shows its object and everything below it, parents behind children and earlier children behind later ones. The
// outermost canvas is laid out against the screen. A disabled canvas hides all of that, costs nothing, and leaves the
// components on it running.
class Canvas : public UiElement {
public:
    explicit Canvas(int order = 0) : sortingOrder(order) {}

    // Higher is in front; among equals, the one that woke later. Inside another canvas it counts from that one's order,
    // so 1 lifts a part over the rest of its screen.
    int sortingOrder;
    // Says that it covers the whole screen: the outermost canvases behind it are neither drawn nor reached by taps.
    bool hidesBehind = false;

    void Awake() override;
    void Describe(UiNode& node) override;
};

// Fades, locks or opens to taps a whole branch. At an alpha of 0 the branch takes no taps either.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true; // false: taps pass through the whole branch

    void Describe(UiNode& node) override;
};

} // namespace Platform
