#pragma once

#include "platform/render/Lighting.h"
#include "platform/render/View.h"

namespace Platform {

// Knows the enabled drawables, and each frame culls, sorts, lights and draws them.
class WorldPainter {
public:
    // A line from `from` to `to`, or a ring around `from` when it has a radius.
    struct Gizmo {
        Vec2 from;
        Vec2 to;
        Color color;
        float secondsLeft;
        float radius = 0;
    };

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void AddGizmo(const Gizmo& gizmo) { _gizmos.push_back(gizmo); }
    Lighting& Lights() { return _lighting; }

    // `view` is null in a scene without a camera; things then move on unseen.
    void Paint(DrawList& list, const View* view, float engineSeconds);

private:
    struct Shown {
        Drawable* drawable;
        Affine localToWorld;
    };
    struct SortKey {
        std::uint64_t depth;
        std::uint64_t serial;
        std::uint32_t index; // in _shown
    };

    void Collect(const Rect& visible);
    void Draw(DrawList& list, const View& view);

    std::vector<Drawable*> _drawables; // each leaves when it is disabled, which comes before its destruction
    std::uint64_t _nextSerial = 0;
    std::vector<Shown> _shown;
    std::vector<SortKey> _keys;
    std::vector<Gizmo> _gizmos;
    Lighting _lighting;
};

} // namespace Platform
