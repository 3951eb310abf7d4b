#pragma once

#include <functional>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// How a floating number moves. Times are seconds at ordinary game speed.
struct DamageTextMotion {
    float peak = 0; // of the pop-in
    float floatDelay = 0;
    float floatDuration = 0;
    float floatDistance = 0; // world units

    JSON_FIELDS(peak, floatDelay, floatDuration, floatDistance)
};

// One floating number: it pops in, drifts, rises and fades. Hundreds show at once, so its pose is worked out from its
// age, with no tweens. It runs on engine time, at the speed that the game had when it appeared.
class DamageText : public Component {
public:
    // Set by the builder
    Ref<WorldText> text;
    DamageTextMotion motion;

    // With a time factor of 0 it is over at once.
    void Display(int amount, std::function<void()> onComplete, float timeFactor, Vec3 worldPosition, Color color,
                 float size, Vec3 movement);

    void Update() override;

private:
    std::function<void()> _onComplete;
    Vec3 _origin{}, _movement{};
    float _size = 1;
    float _startAlpha = 1;
    float _age = 0;
    float _finalFloatDelay = 0, _finalFloatDuration = 0;
};

} // namespace Game
