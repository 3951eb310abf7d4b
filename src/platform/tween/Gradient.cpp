/*
 * Finds the two keys around a time and blends their colours by how far the time lies between them.
 */
#include "platform/tween/Gradient.h"

namespace Platform {

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Colors::White;
    const auto next = std::ranges::find_if(keys, [time](const GradientKey& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().color;
    // Also a time exactly on the last key.
    if (next == keys.end())
        return keys.back().color;
    return Lerp(next[-1].color, next->color, InverseLerp(next[-1].time, next->time, time));
}

} // namespace Platform
