#pragma once

#include "platform/base/Math.h"

#include <cmath>

namespace Platform {

// A map of the plane: where the two unit axes and the origin land. The default leaves points where they are.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float cosine = std::cos(degrees * DegToRad);
        const float sine = std::sin(degrees * DegToRad);
        return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
    }

    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }

    // Not for a map that flattens the plane to a line.
    Affine Inverse() const {
        const float area = x.x * y.y - x.y * y.x;
        Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    // The smallest upright rectangle around where `area` lands.
    Rect Bounds(const Rect& area) const {
        return Rect::Around((*this)(area.Center()), glm::abs(x * area.Width()) + glm::abs(y * area.Height()));
    }

    // `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
};

} // namespace Platform
