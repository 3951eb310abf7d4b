/*
 * Runs a Dear ImGui frame on the engine's input and translates its output into DrawList quads. The
 * first overlay call of a frame starts it through EnsureFrame, which creates the context if need
 * be. Windows, items and labels then collect until Draw shows them and swaps _building into
 * _shown. Covers and WantsText look at _shown, so they answer for the last finished frame. ImGui
 * counts y downward, so positions pass through FlipY in both directions.
 */
#include "platform/render/OverlayHost.h"

#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Typeface.h"
#include "platform/scene/Clock.h"

#include <imgui.h>

#include <filesystem>
#include <utility>

namespace Platform {
namespace {

constexpr std::pair<Key, ImGuiKey> EditingKeys[] = {
    {Key::Left, ImGuiKey_LeftArrow}, {Key::Right, ImGuiKey_RightArrow},    {Key::Home, ImGuiKey_Home},
    {Key::End, ImGuiKey_End},        {Key::Backspace, ImGuiKey_Backspace}, {Key::Delete, ImGuiKey_Delete},
    {Key::Enter, ImGuiKey_Enter},    {Key::Escape, ImGuiKey_Escape},
};

Vec2 FlipY(float x, float y) {
    return {x, Screen::Height() - y};
}

// Flipping swaps top and bottom, so the minimum takes the lower edge: on a screen 1920 high, 200
// to 300 from the top becomes 1620 to 1720.
Rect ToScreen(ImVec2 topLeft, ImVec2 bottomRight) {
    return {FlipY(topLeft.x, bottomRight.y), FlipY(bottomRight.x, topLeft.y)};
}

void FeedInput(ImGuiIO& io, const Input& input) {
    // Only the first touch acts as the mouse; further fingers are ignored.
    const Touch* touch = input.Touches().empty() ? nullptr : &input.Touches().front();
    io.MouseDown[0] = touch && !touch->IsOver();
    io.MouseWheel = input.WheelNotches();
    Vec2 pointer(-FLT_MAX); // nowhere
    // A touch that has ended keeps its position, because ImGui presses a button on release over
    // it. A cancelled one is moved away, so that its release presses nothing.
    if (touch && touch->phase != TouchPhase::Canceled)
        pointer = FlipY(touch->position.x, touch->position.y);
    else if (io.MouseWheel != 0)
        pointer = FlipY(input.WheelPosition().x, input.WheelPosition().y);
    io.MousePos = {pointer.x, pointer.y};

    // Input has done the repeating, so every stroke is passed on as a fresh press.
    std::ranges::fill(io.KeysDown, false);
    // A negative duration tells ImGui that the key was up before. Otherwise the same key in two
    // successive frames would count as held.
    std::ranges::fill(io.KeysDownDuration, -1.0f);
    for (const Keystroke& stroke : input.Keystrokes()) {
        if (const Key* key = std::get_if<Key>(&stroke))
            io.KeysDown[static_cast<int>(*key)] = true;
        else
            io.AddInputCharactersUTF8(std::get<std::string>(stroke).c_str());
    }
}

// Large enough for a thumb, in the game's dark browns.
void ApplyStyle(ImGuiStyle& style) {
    // Scales the defaults first; the sizes set below are final and would be tripled if this came
    // later.
    style.ScaleAllSizes(3);
    style.FramePadding = {20, 14};
    style.WindowRounding = 18;
    style.FrameRounding = style.GrabRounding = 10;
    style.AntiAliasedFill = style.AntiAliasedLines = false; // a quad has no colour for each corner
    const auto paint = [&](std::uint32_t rgb, float alpha, std::initializer_list<ImGuiCol> parts) {
        const Color color = Color::Hex(rgb, alpha);
        for (const ImGuiCol part : parts)
            style.Colors[part] = {color.r, color.g, color.b, color.a};
    };
    paint(0x1c1214, 1, {ImGuiCol_WindowBg});
    paint(0x3d2a26, 1, {ImGuiCol_FrameBg, ImGuiCol_FrameBgHovered, ImGuiCol_Header, ImGuiCol_HeaderHovered});
    paint(0x8a3f22, 1, {ImGuiCol_TitleBg, ImGuiCol_TitleBgActive, ImGuiCol_Button, ImGuiCol_ButtonHovered});
    paint(0x5c4036, 1, {ImGuiCol_FrameBgActive, ImGuiCol_HeaderActive, ImGuiCol_ButtonActive});
    paint(0xe8913a, 1, {ImGuiCol_CheckMark, ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive});
}

} // namespace

OverlayHost::~OverlayHost() {
    // The context is null if no window or control was ever asked for.
    if (_context)
        ImGui::DestroyContext(_context);
}

OverlayHost& OverlayHost::Current() {
    return Renderer::Get().Overlays();
}

void OverlayHost::Start() {
    _context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving and loading window positions in a file.
    io.IniFilename = nullptr;
    // Lets KeysDown be indexed by the engine's Key values, as FeedInput does.
    for (const auto& [key, code] : EditingKeys)
        io.KeyMap[code] = static_cast<int>(key);
    ApplyStyle(ImGui::GetStyle());

    ImFontConfig font;
    font.OversampleH = 1;
    font.SizePixels = 44;
    if (std::error_code ignored; std::filesystem::is_regular_file(Typeface::FilePath(), ignored))
        io.Fonts->AddFontFromFileTTF(Typeface::FilePath().c_str(), font.SizePixels, &font);
    else
        io.Fonts->AddFontDefault(&font);

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    // This also builds the font atlas, which must exist before the first NewFrame.
    io.Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    _glyphs = std::make_shared<Bitmap>(width, height);
    // The atlas has one byte of coverage per pixel, and every channel takes it.
    for (Bitmap::Pixel& pixel : _glyphs->pixels)
        pixel.fill(*coverage++);
}

bool OverlayHost::Covers(Vec2 point) const {
    return std::ranges::any_of(_shown.windows, [&](const Rect& window) { return window.Contains(point); });
}

bool OverlayHost::WantsText() const {
    // The order matters: a recorded window proves that the context exists, and GetIO needs one.
    return !_shown.windows.empty() && ImGui::GetIO().WantTextInput;
}

void OverlayHost::EnsureFrame() {
    // Later calls in the same frame stop here; Draw clears the flag.
    if (std::exchange(_inFrame, true))
        return;
    if (!_context)
        Start();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::Width(), Screen::Height()};
    // ImGui requires time to move on between frames, so a delta of 0 becomes a millisecond.
    io.DeltaTime = std::max(Clock::DeltaTime(), 0.001f);
    // NewFrame works out presses and releases from this state, so it has to be fed beforehand.
    FeedInput(io, Engine::Get<Input>());
    ImGui::NewFrame();
}

void OverlayHost::AddLabel(Vec2 topLeft, std::string_view text, Color color, float size) {
    const Font& font = Font::Get();
    const Vec2 corner = FlipY(topLeft.x, topLeft.y);
    // The caller gives the top of the line, but the style anchors by the top of the capitals,
    // 0.239 of the size lower: 8.6 at size 36.
    const Vec2 capitals = corner - Vec2(0, font.Ascent(size) - font.CapHeight(size));
    _labels.push_back(
        {std::string(text), capitals, {.size = size, .color = color, .outline = size / 12, .anchor = {0, 1}}});
    // The recorded area spans the first line only, as Width measures a single line.
    const Vec2 firstLine{font.Width(text.substr(0, text.find('\n')), size), font.LineHeight(size)};
    _building.items.push_back({std::string(text), {corner - Vec2(0, firstLine.y), corner + Vec2(firstLine.x, 0)}});
}

void OverlayHost::AddWindow() {
    // ImGui answers for the window being built, so this belongs between Begin and End.
    const ImVec2 corner = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    _building.windows.push_back(ToScreen(corner, {corner.x + size.x, corner.y + size.y}));
}

void OverlayHost::AddItem(std::string_view label, bool isControl) {
    const Rect area = ToScreen(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    // Leaves out items whose centre is scrolled out of the window. A control "Reset##speed" is
    // stored as "Reset", while plain text keeps any "##".
    if (!_building.windows.empty() && _building.windows.back().Contains(area.Center()))
        _building.items.push_back(
            {std::string(isControl ? label.substr(0, label.find("##")) : label), area, isControl});
}

void OverlayHost::Draw(DrawList& list) {
    // Labels are drawn before the windows and so lie beneath them.
    for (const Label& label : std::exchange(_labels, {}))
        Font::Get().Draw(list, label.text, label.position, label.style);
    if (std::exchange(_inFrame, false))
        DrawWindows(list);
    // Happens even in a frame without overlay calls, so that closed windows stop covering the
    // screen.
    _shown = std::exchange(_building, {});
}

void OverlayHost::DrawWindows(DrawList& list) const {
    // Ends the ImGui frame and fills the draw data that is read next.
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    const Vec2 textureSize(_glyphs->width, _glyphs->height);
    for (const ImDrawList* window : std::span(data.CmdLists, data.CmdListsCount)) {
        for (const ImDrawCmd& command : window->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            list.PushClip(ToScreen({clip.x, clip.y}, {clip.z, clip.w}));
            // Three indices make a triangle. It is drawn as a quad with its third corner repeated
            // (0, 1, 2, 2).
            for (unsigned i = 0; i < command.ElemCount; i += 3) {
                std::array<Vec2, 4> corners;
                std::array<Vec2, 4> texels;
                ImVec4 color;
                for (unsigned k = 0; k < 4; ++k) {
                    const ImDrawVert& vertex =
                        window->VtxBuffer.Data[window->IdxBuffer.Data[command.IdxOffset + i + std::min(k, 2u)]];
                    corners[k] = FlipY(vertex.pos.x, vertex.pos.y);
                    texels[k] = Vec2(vertex.uv.x, vertex.uv.y) * textureSize;
                    // Each vertex overwrites the colour, so the third one's is used for the whole
                    // triangle.
                    color = ImGui::ColorConvertU32ToFloat4(vertex.col);
                }
                const Paint paint{.color = {color.x, color.y, color.z, color.w}};
                list.DrawQuad(corners, texels, 0, paint, paint, _glyphs);
            }
            list.PopClip();
        }
    }
}

} // namespace Platform
