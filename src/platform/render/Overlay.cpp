/*
 * Wraps Dear ImGui so that controls join the current frame and are recorded for Items. Controls go
 * through Run, which makes sure that a frame has begun, calls ImGui, and then has OverlayHost
 * store the label and area. Window ties ImGui's Begin and End to its own lifetime, so its controls
 * must be made between construction and destruction. Label bypasses ImGui and is only queued in
 * the host.
 */
#include "platform/render/Overlay.h"

#include "platform/render/OverlayHost.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace Platform::Overlay {
namespace {

constexpr float ValueWidth = 420; // of a slider or field; its label stands to the right
constexpr size_t LongestField = 255;

// Runs a Dear ImGui control with the label as it wants it, and records the control.
template <class Control>
bool Run(std::string_view label, Control control) {
    OverlayHost& host = OverlayHost::Current();
    host.EnsureFrame();
    ImGui::SetNextItemWidth(ValueWidth);
    const bool result = control(std::string(label).c_str());
    // Must directly follow the control, since the host asks ImGui for the area of the last item.
    host.AddItem(label, true);
    return result;
}

// A square button that shows `face` and is known as `label`.
bool SmallButton(std::string_view label, const char* face) {
    // ImGui shows only what stands before "##", so "X##Close" reads as X while Items lists it as
    // "Close".
    return Run(label, [&](const char* id) {
        const float side = ImGui::GetFrameHeight();
        return ImGui::Button((std::string(face) + "##" + id).c_str(), {side, side});
    });
}

} // namespace

void Label(Vec2 topLeft, std::string_view text, Color color, float size) {
    OverlayHost::Current().AddLabel(topLeft, text, color, size);
}

Window::Window(std::string_view title, bool* open, const Rect& area) {
    // Leaves _begun false, so the destructor makes no unmatched call to End.
    if (open && !*open)
        return;
    OverlayHost& host = OverlayHost::Current();
    host.EnsureFrame();
    ImGui::SetNextWindowPos({area.min.x, area.min.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({area.Width(), area.Height()}, ImGuiCond_Appearing);
    const std::string name(title);
    // Left to ImGui, a drag could take the close button off the screen.
    if (const ImGuiWindow* shown = ImGui::FindWindowByName(name.c_str()); shown && shown->WasActive) {
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        // Overrides the position set above. On a screen 1080 wide, a window of 1040 may stand at 0
        // to 40; one wider than the screen is held at 0, where clamp would have had crossed
        // bounds.
        ImGui::SetNextWindowPos({std::max(0.0f, std::min(shown->Pos.x, screen.x - shown->Size.x)),
                                 std::clamp(shown->Pos.y, 0.0f, screen.y - ImGui::GetFrameHeight() * 2)});
    }
    _shown = ImGui::Begin(name.c_str(), nullptr, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize);
    // Kept apart from _shown because ImGui wants End even after a Begin that returned false.
    _begun = true;
    // Has to come before the title and the controls, which AddItem checks against the newest
    // window.
    host.AddWindow();

    ImGui::AlignTextToFramePadding();
    Text(title, Color::Hex(0xffc266));
    if (open) {
        ImGui::SameLine(ImGui::GetContentRegionMax().x - ImGui::GetFrameHeight());
        // The window is still completed in this frame; the cleared flag takes effect when it is
        // next constructed.
        if (SmallButton("Close", "X"))
            *open = false;
    }
    Separator();
}

Window::~Window() {
    if (_begun)
        ImGui::End();
}

void Text(std::string_view text, Color color) {
    OverlayHost::Current().EnsureFrame();
    ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
    ImGui::PushTextWrapPos();
    // Unformatted, so that a percent sign in the text is shown as it is.
    ImGui::TextUnformatted(std::string(text).c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    OverlayHost::Current().AddItem(text, false);
}

bool Button(std::string_view label) {
    return Run(label, [](const char* id) { return ImGui::Button(id); });
}

bool Toggle(std::string_view label, bool& value) {
    return Run(label, [&](const char* id) { return ImGui::Checkbox(id, &value); });
}

bool Slider(std::string_view label, float& value, float min, float max) {
    return Run(label, [&](const char* id) { return ImGui::SliderFloat(id, &value, min, max, "%.2f"); });
}

bool Slider(std::string_view label, int& value, int min, int max) {
    return Run(label, [&](const char* id) { return ImGui::SliderInt(id, &value, min, max); });
}

bool Field(std::string_view label, int& value) {
    const int before = value;
    // The step is a double, so the addition itself cannot overflow an int, even at its limits.
    for (const auto& [face, step] : {std::pair{"-", -1.0}, {"+", 1.0}}) {
        if (SmallButton(std::string(label) + " " + face, face))
            value = ToInt(value + step);
        SameLine();
    }
    Run(label, [&](const char* id) {
        // Replaces the width that Run has just set, so that buttons and field together still take
        // 420: with a frame height of 72 and spacing of 24, the field gets 228.
        ImGui::SetNextItemWidth(ValueWidth - 2 * (ImGui::GetFrameHeight() + ImGui::GetStyle().ItemSpacing.x));
        // A step of 0 hides ImGui's own plus and minus buttons.
        return ImGui::InputInt(id, &value, 0);
    });
    return value != before;
}

bool Field(std::string_view label, std::string& value) {
    std::string buffer = value;
    // InputText edits a fixed buffer that includes the terminator. A value of over 255 bytes still
    // fits whole, but cannot grow.
    buffer.resize(std::max(value.size(), LongestField) + 1);
    const bool changed = Run(label, [&](const char* id) { return ImGui::InputText(id, buffer.data(), buffer.size()); });
    // Going through c_str drops the unused zeros behind the text.
    if (changed)
        value = buffer.c_str();
    return changed;
}

bool Foldout(std::string_view label, bool openAtFirst) {
    return Run(label, [&](const char* id) {
        return ImGui::CollapsingHeader(id, openAtFirst ? ImGuiTreeNodeFlags_DefaultOpen : ImGuiTreeNodeFlags_None);
    });
}

void SameLine() {
    OverlayHost::Current().EnsureFrame();
    ImGui::SameLine();
}

void Separator() {
    OverlayHost::Current().EnsureFrame();
    ImGui::Separator();
}

std::span<const Item> Items() {
    return OverlayHost::Current().Items();
}

bool Covers(Vec2 point) {
    return OverlayHost::Current().Covers(point);
}

bool WantsText() {
    return OverlayHost::Current().WantsText();
}

} // namespace Platform::Overlay
