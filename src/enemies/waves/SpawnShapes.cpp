/*
 * Works out the spawn points of each formation from a wave row. The outlines, the square and the
 * rectangle pass an amount and a point function to Generate, which rejects amounts that are not
 * finite, caps the rest and keeps the uncapped figure in `asked`. The swarm counts in whole ranks
 * and fills its layout itself.
 */
#include "enemies/waves/SpawnShapes.h"

namespace Game::SpawnShapes {
namespace {

constexpr float DefaultCircleSpacing = 2;
constexpr float EllipseAspect = 1.6f;

Points Generate(double amount, int most, auto pointAt) {
    const std::optional<double> asked = CheckedCount(amount);
    if (!asked)
        return std::nullopt;
    // A negative `most` counts as 0. The point function gets the capped count, so a shape can
    // spread what it is allowed, and it is not called for a count of 0, which spares it a division
    // by zero.
    const int count = ToInt(std::min<double>(*asked, std::max(most, 0)));
    Layout layout{.asked = *asked};
    layout.points.reserve(count);
    for (int i = 0; i < count; ++i)
        layout.points.push_back(pointAt(i, count));
    return layout;
}

// Evenly by angle, without the far end, so that a full turn does not double its first point.
Points Outline(double amount, int most, Vec3 center, Vec2 halfAxes, float startAngle = 0, float span = 360) {
    // Four points over 360 degrees stand at 0, 90, 180 and 270 from the start angle.
    return Generate(amount, most, [&](int i, int count) {
        const float angle = startAngle + span * static_cast<float>(i) / static_cast<float>(count);
        return center + ToVec3(DirectionOf(angle) * halfAxes);
    });
}

} // namespace

std::optional<double> CheckedCount(double amount) {
    if (!std::isfinite(amount))
        return std::nullopt;
    return std::max(0.0, std::floor(amount));
}

// A radius of 5 at the default spacing of 2 gives 31.4 / 2, so 15 points, 24 degrees apart.
Points Circle(const EnemyWave& row, Vec3 center, int most) {
    const float spacing = row.IntervalDistance == 0 ? DefaultCircleSpacing : row.IntervalDistance;
    return Outline(row.Radius * 2 * Pi / spacing, most, center, Vec2(row.Radius));
}

Points Arc(const EnemyWave& row, Vec3 center, float startAngle, int most) {
    const float length = row.Radius * 2 * Pi * (row.Angle / 360);
    return Outline(length / row.EnemySize, most, center, Vec2(row.Radius), startAngle, row.Angle);
}

// A square that asks for too many keeps its side with fewer, wider cells.
Points Square(const EnemyWave& row, Vec3 center, int most) {
    const std::optional<double> asked = CheckedCount(std::sqrt(std::max(row.Radius / row.EnemySize, 0.0f)));
    if (!asked)
        return std::nullopt;
    // With Radius 18 and EnemySize 2 the side is 3, with cells 6 wide that start at -9, -3 and 3.
    // If `most` is 4, the side drops to 2 and the cells widen to 9.
    const float side = static_cast<float>(std::min(*asked, std::floor(std::sqrt(std::max(most, 0)))));
    Points layout = Generate(side * side, most, [&](int i, int) {
        const Vec2 cell(i / ToInt(side), i % ToInt(side));
        return center + ToVec3(cell * (row.Radius / side) - row.Radius / 2);
    });
    // Generate saw only the capped side, so the full demand is put back here, 9 in that example.
    layout->asked = *asked * *asked;
    return layout;
}

Points Ellipse(const EnemyWave& row, Vec3 center, int most) {
    const Vec2 halfAxes{row.Radius, row.Radius * EllipseAspect};
    // Approximates the perimeter from the root mean square of the half axes. The points are even
    // by angle, not by length, so they stand closer together at the top and bottom than at the
    // sides.
    const float perimeter = std::sqrt(SqrLength(halfAxes) / 2) * 2 * Pi;
    return Outline(perimeter / row.EnemySize, most, center, halfAxes);
}

Points Swarm(const EnemyWave& row, Vec3 center, int most) {
    const double asked = std::max(0.0, row.InitialCount + 1.0);
    // The largest r for which r * (r + 1) / 2 still fits in `most`. An InitialCount of 3 asks for
    // 4 ranks, or 10 points; when 7 are allowed, this gives 3 ranks and 6 points.
    const double fitting = std::floor((std::sqrt(8.0 * std::max(most, 0) + 1) - 1) / 2);
    const int ranks = ToInt(std::min(asked, fitting));
    Layout layout{.asked = asked * (asked + 1) / 2};
    for (int width = 1; width <= ranks; ++width)
        for (int i = 0; i < width; ++i)
            layout.points.push_back(center + Vec3(i - width / 2, width - ranks, 0));
    return layout;
}

Points PlainRectangle(const EnemyWave& row, Vec3 center, bool jitter, int most) {
    const int columns = std::max(0, ToInt(row.Width));
    const int rows = std::max(0, ToInt(row.Height));
    const float step = row.IntervalDistance;
    // Fills row by row and stops at InitialCount. The product is taken in double so that large
    // sides cannot overflow an int, and a side of 0 makes the amount 0, so the lambda never
    // divides by it.
    return Generate(std::min<double>(row.InitialCount, static_cast<double>(columns) * rows), most, [&](int i, int) {
        Vec2 offset = Vec2(i % columns - columns / 2, i / columns - rows / 2) * step;
        // Moves a point by at most a quarter step on each axis, so neighbours stay at least half a
        // step apart.
        if (jitter)
            offset += Vec2{Random::Range(-step, step), Random::Range(-step, step)} / 4.0f;
        return center + ToVec3(offset);
    });
}

} // namespace Game::SpawnShapes
