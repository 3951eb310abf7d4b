#pragma once

#include "app/ui/Widgets.h"

namespace Game {

class ConfettiController;

namespace MenuLayout {
inline constexpr float TopBarHeight = 148, TabBarHeight = 200;
// The backdrop lies behind the pages and the bars in front of them.
inline constexpr int BackdropOrder = Theme::Order::Page - 10, BarsOrder = Theme::Order::Page + 10;
} // namespace MenuLayout

// A column between the two bars, over the backdrop darkened by that much. Its parent is the page's canvas, which fades
// in each time it is shown.
SceneObject* MenuPage(Parent scene, std::string name, float dimming, float sideMargin);

// Two counters, kept up to date, added to a row.
void Balances(Parent row);
// Over everything on the screen.
ConfettiController& Confetti(Parent scene);

// Lets a widget breathe by that fraction of its size.
void Pulse(Parent widget, float amplitude, float radiansPerSecond);
// Something to collect, on the top right corner.
Image* NotificationDot(Parent corner);
// Slowly turning rays, to put a prize on.
void Rays(Parent parent, float size);

// What slides in a stage picker, in the middle of its parent. Gives the row for the pictures, whose parent is what
// moves.
SceneObject* StageRow(Parent window);
// The arrow at one side of a stage picker.
Button* StageArrow(Parent window, bool isNext);

} // namespace Game
