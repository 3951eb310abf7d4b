#pragma once

#include "core/Prelude.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiNode.h"

namespace Game {

// Marks a popup while it is shown, so that what stands out of the page beneath can step back.
class OpenPopup : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The sorting order of the frontmost popup that is shown, counted from the screen; INT_MIN when none is.
    static int FrontOrder();
};

// Hides its branch while a popup is shown in front of it. A page's title ribbon would otherwise peek out around the
// popup's own, dimmed, and read as a second title.
class GivesWayToPopups : public UiElement {
public:
    void Describe(UiNode& node) override;
};

} // namespace Game
