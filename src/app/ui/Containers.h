#pragma once

#include "app/ui/Place.h"
#include "platform/ui/ScrollView.h"

namespace Game {

// A canvas over the whole screen, through which taps pass. Inside another canvas, the order counts from that one's.
SceneObject* FullScreen(Parent parent, std::string name, int order = Theme::Order::Page);
// The same over a dimmed backdrop (its child "backdrop") that takes all taps. It pops up each time it is shown.
SceneObject* Popup(Parent parent, std::string name, int order = Theme::Order::Popup, Color backdrop = Theme::Dim);

// A surface's picture is the Image on the same object. It lets taps through unless that says otherwise.
SceneObject* Column(Parent parent, const Place& place = {});
SceneObject* Column(Parent parent, const Theme::Surface& surface, const Place& place = {});
SceneObject* Row(Parent parent, const Place& place = {});
SceneObject* Row(Parent parent, const Theme::Surface& surface, const Place& place = {});
SceneObject* GridOf(Parent parent, int columns, const Place& place = {});

// Room in a row or column: of that length, or all that is spare.
SceneObject* Spacer(Parent parent, float length = Fit);

// Add the items to its `content`, a column. Give it a height, a maxHeight, a share to grow or an anchor that stretches.
ScrollView* ScrollList(Parent parent, const Place& place = {});

// Whether the nearest surface around the object calls for dark text.
bool IsOnLightSurface(Parent object);

} // namespace Game
