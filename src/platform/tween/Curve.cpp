/*
 * Makes straight-line curves, and evaluates a curve by finding the two keys around a time and
 * blending them by their tangents.
 */
#include "platform/tween/Curve.h"

#include "platform/base/Math.h"

namespace Platform {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // Two keys at one time would divide by zero; they make a step instead.
    const float slope = toTime == fromTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return Clamp01(time);
    // Strictly later, so the last of several keys at one time serves and span stays above zero.
    const auto next = std::ranges::find_if(keys, [time](const CurveKey& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    // Cubic Hermite interpolation.
    const CurveKey &from = next[-1], &to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (rest * from.outTangent - t * to.inTangent);
}

} // namespace Platform
