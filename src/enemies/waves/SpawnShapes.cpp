#include "enemies/waves/SpawnShapes.h"

namespace Game::SpawnShapes {
namespace {

constexpr float DefaultCircleSpacing = 2;
constexpr float EllipseAspect = 1.6f;

Points Generate(double amount, auto pointAt) {
    const std::optional<int> count = CheckedCount(amount);
    if (!count)
        return std::nullopt;
    std::vector<Vec3> points;
    points.reserve(*count);
    for (int i = 0; i < *count; ++i)
        points.push_back(pointAt(i, *count));
    return points;
}

// Evenly by angle, without the far end, so that a full turn does not double its first point.
Points Outline(double amount, Vec3 center, Vec2 halfAxes, float startAngle = 0, float span = 360) {
    return Generate(amount, [&](int i, int count) {
        const float angle = startAngle + span * static_cast<float>(i) / static_cast<float>(count);
        return center + ToVec3(DirectionOf(angle) * halfAxes);
    });
}

} // namespace

std::optional<int> CheckedCount(double amount) {
    if (!std::isfinite(amount) || amount >= MaxEnemiesPerRow + 1)
        return std::nullopt;
    return std::max(0, ToInt(amount));
}

Points Circle(const EnemyWave& row, Vec3 center) {
    const float spacing = row.IntervalDistance == 0 ? DefaultCircleSpacing : row.IntervalDistance;
    return Outline(row.Radius * 2 * Pi / spacing, center, Vec2(row.Radius));
}

Points Arc(const EnemyWave& row, Vec3 center, float startAngle) {
    const float length = row.Radius * 2 * Pi * (row.Angle / 360);
    return Outline(length / row.EnemySize, center, Vec2(row.Radius), startAngle, row.Angle);
}

Points Square(const EnemyWave& row, Vec3 center) {
    const float side = std::floor(std::sqrt(std::max(row.Radius / row.EnemySize, 0.0f)));
    return Generate(side * side, [&](int i, int) {
        const Vec2 cell(i / ToInt(side), i % ToInt(side));
        return center + ToVec3(cell * (row.Radius / side) - row.Radius / 2);
    });
}

Points Ellipse(const EnemyWave& row, Vec3 center) {
    const Vec2 halfAxes{row.Radius, row.Radius * EllipseAspect};
    const float perimeter = std::sqrt(SqrLength(halfAxes) / 2) * 2 * Pi;
    return Outline(perimeter / row.EnemySize, center, halfAxes);
}

Points Swarm(const EnemyWave& row, Vec3 center) {
    const double ranks = std::max(0.0, row.InitialCount + 1.0);
    if (!CheckedCount(ranks * (ranks + 1) / 2))
        return std::nullopt;
    std::vector<Vec3> points;
    for (int width = 1; width <= ranks; ++width)
        for (int i = 0; i < width; ++i)
            points.push_back(center + Vec3(i - width / 2, width - ranks, 0));
    return points;
}

Points PlainRectangle(const EnemyWave& row, Vec3 center, bool jitter) {
    const int columns = std::max(0, ToInt(row.Width));
    const int rows = std::max(0, ToInt(row.Height));
    const float step = row.IntervalDistance;
    return Generate(std::min<double>(row.InitialCount, static_cast<double>(columns) * rows), [&](int i, int) {
        Vec2 offset = Vec2(i % columns - columns / 2, i / columns - rows / 2) * step;
        if (jitter)
            offset += Vec2{Random::Range(-step, step), Random::Range(-step, step)} / 4.0f;
        return center + ToVec3(offset);
    });
}

} // namespace Game::SpawnShapes
