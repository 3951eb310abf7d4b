#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/Component.h"

namespace Platform {

// What a drawable is handed to draw itself with.
struct DrawContext {
    DrawList& list;
    Affine worldToScreen;
    Rect visible;        // world units
    Affine localToWorld; // of the drawable's object
    Color light;         // to multiply its colours by

    Affine LocalToScreen() const { return worldToScreen * localToWorld; }
};

// The base of every component that shows in the world. It is drawn while it is enabled and its object is active: by
// layer, then by order, then (in the y-sorted layers) from the top of the screen down, then by the time it was enabled.
// An object's z plays no part.
class Drawable : public Component {
public:
    SortingLayer layer = SortingLayer::Actors;
    int order = 0;
    float sortOffset = 0;       // from the object to the y that it is sorted by, its feet; scales with the object
    bool useEngineTime = false; // animates through pauses, where it would follow Renderer::SetWorldTimeScale

    Affine LocalToWorld() const;
    // Whether the last frame found it on screen.
    bool IsVisible() const { return _visible; }

    // Once a frame, on screen or not, when everything has moved to where it will be drawn.
    virtual void Advance() {}
    // A quick answer that spares most of a crowd its Bounds. False is always safe.
    virtual bool IsFarFrom(const Rect& /*visible*/) const { return false; }
    // A world rectangle that holds all that Draw would show.
    virtual Rect Bounds(const Affine& localToWorld) const = 0;
    virtual void Draw(const DrawContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    static constexpr Rect Everywhere{{-1e30f, -1e30f}, {1e30f, 1e30f}};
    static constexpr Rect Nowhere{{1e30f, 1e30f}, {1e30f, 1e30f}};

    explicit Drawable(SortingLayer startLayer) : layer(startLayer) {}

    // On the clock that this drawable follows, in seconds.
    double Now() const;
    float DeltaTime() const;

private:
    friend class WorldPainter;

    int _index = -1; // among the painter's drawables
    std::uint64_t _serial = 0;
    bool _visible = false;
};

} // namespace Platform
