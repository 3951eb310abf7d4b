#pragma once

#include "core/Prelude.h"
#include "platform/ui/Geometry.h"

// The look that all screens share. Sizes are layout pixels; the colours are those of content/art/palette.css.
namespace Game::Theme {

inline constexpr Color Ink = Color::Hex(0x24130f);
inline constexpr Color Brown = Color::Hex(0x53301d);
inline constexpr Color Faded = Color::Hex(0x8a6a45); // for what matters less, on parchment
inline constexpr Color Cream = Color::Hex(0xfffaea);
inline constexpr Color Bone = Color::Hex(0xbfae8a); // for what matters less, on the dark
inline constexpr Color Gold = Color::Hex(0xffd23f);
inline constexpr Color Ember = Color::Hex(0xff7a1f);
inline constexpr Color Blood = Color::Hex(0xc92f2f);
inline constexpr Color Venom = Color::Hex(0x5fd04a);
inline constexpr Color Ghost = Color::Hex(0x5fd6c8);
inline constexpr Color Denim = Color::Hex(0x3b86d9);
inline constexpr Color Violet = Color::Hex(0x8a52b8);
inline constexpr Color Dim = Color::Hex(0x140a0c, 0.76f);  // behind a popup
inline constexpr Color Blackout = Color::Hex(0x140a0c, 1); // behind a popup that ends all else

inline constexpr float SmallText = 34, BodyText = 44, HeadingText = 58, TitleText = 68, HugeText = 110;

inline constexpr float Gap = 24;
inline constexpr float ScreenMargin = 36;
inline constexpr float ButtonHeight = 144;
inline constexpr float ThumbSize = 128; // nothing to tap should be smaller

// Sorting orders of canvases, from the back to the front.
namespace Order {
inline constexpr int Hud = 100, Page = 200, Popup = 300, Modal = 400, Loading = 500, Topmost = 600;
}

// The background of a row or a column.
struct Surface {
    const char* sprite;
    Insets padding;
    bool light; // text on it is dark and has no outline
};

inline constexpr Surface Parchment{"ui/PanelParchment", {76, 72, 76, 80}, true};
inline constexpr Surface Wood{"ui/PanelWood", {68, 68, 68, 76}, false};
inline constexpr Surface Dark{"ui/PanelDark", {28, 20}, false};
inline constexpr Surface Card{"ui/Card", {44, 40, 44, 44}, true};
inline constexpr Surface CardSelected{"ui/CardSelected", Card.padding, true};
inline constexpr Surface CardEvolution{"ui/CardEvolution", Card.padding, true};
inline constexpr Surface Paper{"ui/InputField", {32, 24}, true};
inline constexpr Surface Bubble{"ui/SpeechBubble", {40, 28, 40, 62}, true};
inline constexpr Surface Tab{"ui/Tab", {24, 24, 24, 28}, false};
inline constexpr Surface TabSelected{"ui/TabSelected", Tab.padding, false};

} // namespace Game::Theme
