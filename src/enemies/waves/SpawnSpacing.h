#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Prelude.h"

namespace Game {

// Keeps the enemies that come in one frame from piling up on one spot. Bodies that lie on one another cost the physics
// a contact for each pair, so a pile of 1,000 costs half a million, and seconds for each second of play. A square of
// the field as wide as a body takes a few of those that are put in it; the others stand alone in the nearest empty
// squares, as close as a crowd stands that presses on the player. Rows that do not pile keep every enemy where they put
// it.
class SpawnSpacing {
public:
    // Put in a square of `side`; a shipped formation puts at most three, one every unit along its outline.
    static constexpr int MostInASquare = 4;

    explicit SpawnSpacing(float side = 1) : _side(side) {}
    void SetSide(float side);

    // Where the next enemy that is meant for `point` stands.
    Vec3 Place(Vec3 point);

private:
    using Key = std::uint64_t;
    struct Square {
        int taken = 0;
        std::size_t searchFrom = 1; // the squares nearer to it than this one are taken
    };

    Square& At(std::int64_t x, std::int64_t y);

    float _side;
    std::int64_t _frame = -1;
    std::unordered_map<Key, Square> _squares; // of this frame
};

} // namespace Game
