#pragma once

#include "app/ui/Place.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace Game {

// Unless it says otherwise, text suits what it stands on: dark on a light surface, else light with an outline.
struct TextLook {
    float size = Theme::BodyText;
    std::optional<Color> color{};
    Align align = Align::Middle;
    std::optional<bool> outlined{};
    bool heavy = false;
    bool wrap = true;
    bool literal = false; // for text that the player or a server wrote
};

// It shrinks where it does not fit.
TextLabel* Label(Parent parent, std::string text, const TextLook& look = {}, const Place& place = {});
TextLabel* Heading(Parent parent, std::string text, const Place& place = {});
// On a ribbon, which is the label's parent. As the first thing on a panel, the ribbon lies across the panel's top edge.
TextLabel* Title(Parent parent, std::string text, const Place& place = {});

// Keeps its shape, in a square of that size.
Image* Icon(Parent parent, Sprite sprite, float size = 96, const Place& place = {});
// At its own size unless given one; a single given side decides the other. A nine-slice stretches.
Image* Picture(Parent parent, Sprite sprite, const Place& place = {});
// Covers its whole parent.
Image* Backdrop(Parent parent, Sprite sprite);
// A plain colour.
Image* Block(Parent parent, Color color, const Place& place = {.anchor = Stretch});
// A thin line across a column.
Image* Divider(Parent parent);
// An icon in a socket, which is the icon's parent. The sprite may be null.
Image* IconSlot(Parent parent, Sprite sprite, float size = Theme::ThumbSize, const Place& place = {});

// Shows a value from 0 to 1; its `fill` has the colour.
Slider* Bar(Parent parent, Color color, const Place& place = {});
// A counter beside an icon, on a dark pill, which is the label's parent.
TextLabel* CurrencyPill(Parent parent, Sprite icon, std::string amount = "0", const Place& place = {});

} // namespace Game
