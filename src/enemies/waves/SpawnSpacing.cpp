#include "enemies/waves/SpawnSpacing.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Clock.h"

namespace Game {
namespace {

struct Offset {
    int x, y;
};

// Room for every enemy that the field holds, in one pile, with a square to each.
constexpr int Reach = 20;

// Every square within reach, nearest first; among equals, in a fixed order.
const std::vector<Offset>& Nearest() {
    static const std::vector<Offset> offsets = [] {
        std::vector<Offset> all;
        for (int y = -Reach; y <= Reach; ++y)
            for (int x = -Reach; x <= Reach; ++x)
                if (x * x + y * y <= Reach * Reach)
                    all.push_back({x, y});
        std::ranges::stable_sort(all, {}, [](Offset o) { return o.x * o.x + o.y * o.y; });
        return all;
    }();
    return offsets;
}

// Far beyond any map, and short of what a square's number can hold.
constexpr double FarthestSquare = 1 << 30;

} // namespace

void SpawnSpacing::SetSide(float side) {
    _side = side;
    _squares.clear();
}

SpawnSpacing::Square& SpawnSpacing::At(std::int64_t x, std::int64_t y) {
    return _squares[static_cast<Key>(x) << 32 ^ static_cast<std::uint32_t>(y)];
}

Vec3 SpawnSpacing::Place(Vec3 point) {
    const double x = std::floor(point.x / _side), y = std::floor(point.y / _side);
    if (!(_side > 0) || !(std::abs(x) < FarthestSquare) || !(std::abs(y) < FarthestSquare))
        return point;
    if (const std::int64_t frame = Clock::FrameCount(); frame != _frame) {
        _frame = frame;
        _squares.clear();
    }
    const auto column = static_cast<std::int64_t>(x), row = static_cast<std::int64_t>(y);
    Square& own = At(column, row);
    if (own.taken < MostInASquare) {
        ++own.taken;
        return point;
    }
    const std::vector<Offset>& nearest = Nearest();
    for (std::size_t& i = own.searchFrom; i < nearest.size(); ++i) {
        const std::int64_t freeColumn = column + nearest[i].x, freeRow = row + nearest[i].y;
        Square& square = At(freeColumn, freeRow);
        if (square.taken > 0)
            continue;
        // Alone, as bodies stand in a crowd that presses on the player.
        square.taken = MostInASquare;
        const Vec2 place = (Vec2(static_cast<float>(freeColumn), static_cast<float>(freeRow)) + 0.5f) * _side;
        return {place.x, place.y, point.z};
    }
    return point;
}

} // namespace Game
