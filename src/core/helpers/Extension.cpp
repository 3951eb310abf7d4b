/*
 * Draws integers around a list of exclusions, converts between compass degrees and directions, and
 * reads clip lengths and names; the functions are independent and keep no state.
 */
#include "core/helpers/Extension.h"

#include <set>

#include "platform/animation/Animator.h"

namespace Game::Extension {

int ExceptRange(int min, int max, std::span<const int> listExcept) {
    // A set counts a repeated number once: from 0 to 3 without {1, 1, 7}, only 1 is excluded, so 0
    // or 2 is drawn. Were all three excluded, the loop below would never end.
    const std::set<int> excluded(listExcept.begin(), listExcept.end());
    if (max <= min || std::distance(excluded.lower_bound(min), excluded.lower_bound(max)) == std::int64_t(max) - min)
        throw std::invalid_argument("Every number of the range is excluded");
    for (;;)
        if (const int drawn = Random::Range(min, max); !excluded.contains(drawn))
            return drawn;
}

Vec2 GetPoint(float degree) {
    return DirectionOf(450 - degree);
}

float GetDegree(Vec2 coordinate) {
    const float angle = AngleOf(coordinate);
    // An angle of 0 (right) gives 450 and one of 90 (up) gives 360; GetPoint takes either back to
    // the same direction.
    return 450 - (angle < 0 ? angle + 360 : angle);
}

float GetAnimationClipLength(const Animator& origin, std::string_view clipName) {
    float length = 0;
    for (const AnimatorController::State& state : origin.Controller().states)
        if (!state.clip.empty() && state.clip.find(clipName) != std::string::npos)
            length = origin.LengthOf(state);
    return length;
}

std::string ToSpacedString(std::string_view name) {
    std::string spaced;
    for (const char letter : name) {
        if (letter >= 'A' && letter <= 'Z' && !spaced.empty())
            spaced += ' ';
        spaced += letter;
    }
    return spaced;
}

} // namespace Game::Extension
