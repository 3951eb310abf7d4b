#pragma once

#include "app/ui/Place.h"
#include "platform/ui/Button.h"

namespace Game {

// `name` is the object's, by which scripts find it. All of them click with a sound.
Button* PrimaryButton(Parent parent, std::string name, std::string text, const Place& place = {});
Button* SecondaryButton(Parent parent, std::string name, std::string text, const Place& place = {});
Button* DangerButton(Parent parent, std::string name, std::string text, const Place& place = {});
// Puts an icon before the text of one of the above.
Button* WithIcon(Button* button, Sprite icon);
// The price is its `label`, the currency its `icon`.
Button* PriceButton(Parent parent, std::string name, Sprite currency, std::string price, const Place& place = {});

// Round.
Button* IconButton(Parent parent, std::string name, Sprite icon, const Place& place = {});
// On the top right corner of a panel.
Button* CloseButton(Parent panel, std::string name);

// The back key clicks it while it is the frontmost such button in reach: the way out of a popup, or into the pause
// menu.
Button* AnswersBack(Button* button);

// Makes a button of something that has a look of its own, such as a card or a tab. It dips when pressed and looks the
// same when locked.
Button* MakeButton(Parent object, std::string name);
// Invisible and silent; over its whole parent unless placed.
Button* TapArea(Parent parent, std::string name, const Place& place = {.anchor = Stretch});

} // namespace Game
