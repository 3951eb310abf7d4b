#pragma once

#include "platform/render/Ribbon.h"

namespace Platform {

// A band along the way that its object has lately come; its start is at the object. It begins afresh whenever it is
// enabled, so a pooled shot draws no streak from where it last ended.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer();

    float time = 0.25f;        // seconds that a point lasts
    float minDistance = 0.25f; // between points
    bool emitting = true;

    void Clear();

    Rect Bounds(const Affine&) const override { return BoundsOf(_points); }
    void Draw(const DrawContext& context) override { DrawBand(context, _points); }
    void OnEnable() override;
    void Advance() override;

private:
    std::vector<Vec2> _points; // newest first
    std::vector<double> _births;
};

} // namespace Platform
