#pragma once

#include "platform/render/Font.h"
#include "platform/render/Overlay.h"

struct ImGuiContext;

namespace Platform {

// The state behind the Overlay functions, and their door to Dear ImGui, which is not started until a window is opened.
// The renderer owns the one host and ends each frame with Draw.
class OverlayHost {
public:
    OverlayHost() = default;
    ~OverlayHost();
    OverlayHost(const OverlayHost&) = delete;
    OverlayHost& operator=(const OverlayHost&) = delete;

    static OverlayHost& Current();

    // Draws what was asked for since the last call, and makes it the subject of Items and Covers.
    void Draw(DrawList& list);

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

    void Start();
    void DrawWindows(DrawList& list) const;

    ImGuiContext* _context = nullptr;
    std::shared_ptr<Bitmap> _glyphs;
    std::vector<Label> _labels;
    Contents _building;
    Contents _shown;
    bool _inFrame = false;
};

} // namespace Platform
