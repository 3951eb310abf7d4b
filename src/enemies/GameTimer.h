#pragma once

#include <limits>

namespace Game {

// A moment of game time to watch for. Enemies keep these where other things run routines: a crowd of thousands would
// have several routines each, all of them polled in every frame.
class GameTimer {
public:
    void Start(float now, float seconds) { _end = now + seconds; }
    void Stop() { _end = Never; }

    // True once, when the moment has come.
    bool Expires(float now) {
        if (now < _end)
            return false;
        Stop();
        return true;
    }

private:
    static constexpr float Never = std::numeric_limits<float>::infinity();

    float _end = Never;
};

} // namespace Game
