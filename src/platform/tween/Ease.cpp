#include "platform/tween/Ease.h"

#include "platform/base/Math.h"

namespace Platform {
namespace {

constexpr float BackOvershoot = 1.70158f;

// The In form of each family, in the order of the enum. Out and InOut are reflections of it.
constexpr float (*Families[])(float) = {
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * ((BackOvershoot + 1) * t - BackOvershoot); },
};
static_assert(std::size(Families) * 3 == static_cast<size_t>(Ease::InOutBack));

} // namespace

float Eased(Ease ease, float progress) {
    if (ease == Ease::Linear || progress <= 0 || progress >= 1)
        return Clamp01(progress);
    const int index = static_cast<int>(ease) - 1;
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(progress);
    case 1: return 1 - in(1 - progress);
    default: return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

} // namespace Platform
