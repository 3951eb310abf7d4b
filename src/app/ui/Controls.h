#pragma once

#include "app/ui/Place.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Game {

// A caption, with an icon if one is given, and the control at the right. The control's object is named as the caption
// reads, and its parent is the row.
Slider* SliderRow(Parent parent, std::string caption, Sprite icon = {});
Toggle* ToggleRow(Parent parent, std::string caption, Sprite icon = {});

InputField* TextField(Parent parent, std::string name, std::string placeholder, const Place& place = {});
Dropdown* DropdownField(Parent parent, std::string name, std::vector<std::string> options, const Place& place = {});

// Gives a joystick its base and knob. Put its object first in the HUD, so that the HUD's buttons lie over it.
void DressJoystick(Joystick& joystick);

// A joystick of that class over its whole parent.
template <std::derived_from<Joystick> T = Joystick>
T* JoystickArea(Parent parent, const Place& place = {.anchor = Stretch}) {
    T& joystick = Box(parent, "joystick", place)->template Add<T>();
    DressJoystick(joystick);
    return &joystick;
}

} // namespace Game
