#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "enemies/waves/EnemyWave.h"

namespace Game {

NAMED_ENUM(SpawnShapeType, Circle, CircleRnd, Arc, Square, Swarm, Ellipse, Single, PlainRectangle, PlainRectangleRnd);

// The geometry of the formations: where a row's enemies stand around a centre. Each gives nothing at all, as opposed to
// no points, for a row that cannot be laid out: one with a spacing of zero, or with more than MaxEnemiesPerRow.
namespace SpawnShapes {

using Points = std::optional<std::vector<Vec3>>;

inline constexpr int MaxEnemiesPerRow = 10'000;

// Rounded down, and 0 for a negative amount.
std::optional<int> CheckedCount(double amount);

Points Circle(const EnemyWave& row, Vec3 center);
Points Arc(const EnemyWave& row, Vec3 center, float startAngle);
Points Square(const EnemyWave& row, Vec3 center);
// Taller than wide, like the screen.
Points Ellipse(const EnemyWave& row, Vec3 center);
// A wedge that hangs from its widest row.
Points Swarm(const EnemyWave& row, Vec3 center);
Points PlainRectangle(const EnemyWave& row, Vec3 center, bool jitter);

} // namespace SpawnShapes
} // namespace Game
