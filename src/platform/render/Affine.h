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

    // `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }
};

} // namespace Platform
