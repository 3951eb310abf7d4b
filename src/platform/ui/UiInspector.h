#pragma once

#include "platform/base/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Platform {

// A control as the player finds it on the screen.
struct ControlView {
    std::string name; // of its object
    std::vector<std::string> labels;
    Rect area;            // the part that shows, in layout pixels
    bool covered = false; // a tap on the middle of the area would land on something else
    bool interactable = true;

    Vec2 Center() const { return area.Center(); }
    bool CanBeTapped() const { return interactable && !covered; }
};

// Reads the interface the way a player does, for tests and scripted play. Each call lays the interface out first.
namespace UiInspector {

// Without mark-up, back to front. Labels that are empty, transparent, off the screen or scrolled away are left out.
std::vector<std::string> VisibleTexts();
bool ShowsText(std::string_view piece);

// Front to back.
std::vector<ControlView> VisibleControls();
// The topmost one; for a label, one that reads exactly so goes before one that only contains the text.
std::optional<ControlView> FindByName(std::string_view name);
std::optional<ControlView> FindByLabel(std::string_view text);
std::optional<ControlView> FindJoystick();

bool IsTextFieldFocused();

} // namespace UiInspector
} // namespace Platform
