#pragma once

#include "platform/base/Math.h"

#include <span>
#include <string>
#include <string_view>

// The immediate-mode overlay for testers, drawn over everything else. Call it from Component::OnGUI, every frame that
// something should show. Unlike the rest of the screen it counts layout pixels from the TOP left, the way text is read.
// A frame in which nobody calls it costs nothing.
//
//     if (Overlay::Window window{"Options", &_open}) {
//         if (Overlay::Button("Heal"))
//             Heal();
//     }
namespace Platform::Overlay {

inline constexpr float DefaultTextSize = 36;

// Outlined text that needs no window and takes no input. Line feeds start new lines.
void Label(Vec2 topLeft, std::string_view text, Color color = Colors::White, float size = DefaultTextSize);

// Holds the controls made while it lives; make them only when it reads as true. It can be dragged and scrolled, and
// with `open` it has a close button, "Close", that clears the flag. `area` is where it first appears.
class Window {
public:
    explicit Window(std::string_view title, bool* open = nullptr, const Rect& area = {{40, 200}, {1040, 1700}});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    explicit operator bool() const { return _shown; }

private:
    bool _begun = false;
    bool _shown = false;
};

// A control's label is also its identity in its window: tell equal ones apart with a suffix, "Reset##speed", which is
// not shown. Each gives true in the frame in which it was pressed or changed its value.
void Text(std::string_view text, Color color = Colors::White);
bool Button(std::string_view label);
bool Toggle(std::string_view label, bool& value);
bool Slider(std::string_view label, float& value, float min, float max);
bool Slider(std::string_view label, int& value, int min, int max);
bool Field(std::string_view label, int& value); // with the buttons "<label> -" and "<label> +"
bool Field(std::string_view label, std::string& value);
bool Foldout(std::string_view label, bool openAtFirst = false); // true while it is open
void SameLine();                                                // the next control goes beside the last
void Separator();

// What the last frame showed, back to front, for the scripted player. Areas are in Screen's coordinates, y up.
struct Item {
    std::string label;
    Rect area;
    bool isControl = false;
};
std::span<const Item> Items();

// Whether a window lies at that point (y up), so that a press there is not for the interface beneath.
bool Covers(Vec2 point);
// Whether a field is being edited, so that typing is for the overlay.
bool WantsText();

} // namespace Platform::Overlay
