#pragma once

#include "platform/render/Font.h"
#include "platform/render/Overlay.h"

struct ImGuiContext;

namespace Platform {

// The state behind the Overlay functions, and their door to Dear ImGui, which is not started until a window is opened.
// The renderer owns the one host, feeds it input and ends each frame with Draw.
class OverlayHost {
public:
    enum class EditKey { Backspace, Enter };

    OverlayHost() = default;
    ~OverlayHost();
    OverlayHost(const OverlayHost&) = delete;
    OverlayHost& operator=(const OverlayHost&) = delete;

    static OverlayHost& Current();

    // Points are in Screen's coordinates. Presses and keys are queued and take effect one to a frame, so that a tap
    // within one frame is not lost.
    void SetPointer(Vec2 point, bool down);
    void Scroll(float lines);
    void Type(std::string_view text);
    void Press(EditKey key);

    // Draws what was asked for since the last call, and makes it the subject of Items and Covers.
    void Draw(DrawList& list, float seconds);

    void AddLabel(Vec2 topLeft, std::string_view text, Color color, float size);
    void EnsureFrame();
    void AddWindow();                                     // Dear ImGui's current window
    void AddItem(std::string_view label, bool isControl); // Dear ImGui's last item

    std::span<const Overlay::Item> Items() const { return _shown.items; }
    bool Covers(Vec2 point) const;
    bool WantsText() const;

private:
    struct Label {
        std::string text;
        Vec2 position;
        TextStyle style;
    };
    struct Contents {
        std::vector<Overlay::Item> items;
        std::vector<Rect> windows;
    };
    struct PointerState {
        Vec2 point{-1, -1};
        bool down = false;
    };

    void Start();
    void DrawWindows(DrawList& list) const;

    ImGuiContext* _context = nullptr;
    std::shared_ptr<Bitmap> _glyphs;
    std::vector<Label> _labels;
    Contents _building;
    Contents _shown;
    PointerState _pointer;
    std::vector<PointerState> _pointerQueue;
    std::vector<EditKey> _keyQueue;
    float _frameSeconds = 1.0f / 60;
    bool _inFrame = false;
};

} // namespace Platform
