/*
 * Walks outward in sides of growing length and collects jittered places that pass the limit, until
 * the requested amount is reached.
 */
#include "combat/pickups/PlacementSpiral.h"

namespace Game {

void PlacementSpiral::AddSpiralPositions() {
    const std::size_t before = _spawnPositions.size();
    for (const float sign : {1.0f, -1.0f}) {
        // The first turn takes 1+1+2+2 steps and the second 3+3+4+4.
        Walk({0, sign});
        Walk({sign, 0});
        ++_step;
    }
    _turnsInVain = _spawnPositions.size() > before ? 0 : _turnsInVain + 1;
}

void PlacementSpiral::Walk(Vec2 direction) {
    for (int i = 0; i < _step; ++i)
        AddPosition(direction);
}

void PlacementSpiral::AddPosition(Vec2 direction) {
    _cursor += direction * _distance;
    // The first place can come at count 12, in the second turn.
    if (_moves > EmptyMoves && _moves % 2 == 0 && !IsComplete()) {
        const Vec2 offset{Random::Range(-_distance, _distance), Random::Range(-_distance, _distance)};
        if (const Vec2 candidate = _cursor + offset * 0.5f; _isInLimit(candidate))
            _spawnPositions.push_back(candidate);
    }
    ++_moves;
}

} // namespace Game
