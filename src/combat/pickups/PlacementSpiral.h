#pragma once

#include <functional>
#include <vector>

#include "core/Prelude.h"

namespace Game {

// Finds the places of one group of the map's pick-ups: it walks a square spiral outward and, once clear of its start,
// marks a place near every second step.
class PlacementSpiral {
public:
    using Limit = std::function<bool(Vec2)>;

    PlacementSpiral(Vec2 start, float distance, int amount, Limit isInLimit)
        : _cursor(start), _distance(distance), _amount(amount), _isInLimit(std::move(isInLimit)) {}

    // One whole turn.
    void AddSpiralPositions();

    bool IsComplete() const { return std::ssize(_spawnPositions) >= _amount; }
    // It has long since left the map, which cannot hold the rest.
    bool IsHopeless() const { return _turnsInVain >= MostTurnsInVain; }
    Vec2 Cursor() const { return _cursor; }
    const std::vector<Vec2>& Positions() const { return _spawnPositions; }

private:
    static constexpr int EmptyMoves = 10, MostTurnsInVain = 32;

    void Walk(Vec2 direction);
    void AddPosition(Vec2 direction);

    Vec2 _cursor;
    float _distance;
    int _amount;
    Limit _isInLimit;
    int _step = 1, _moves = 0, _turnsInVain = 0;
    std::vector<Vec2> _spawnPositions;
};

} // namespace Game
