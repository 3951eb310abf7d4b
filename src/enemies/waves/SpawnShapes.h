#pragma once

#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "enemies/waves/EnemyWave.h"

namespace Game {

NAMED_ENUM(SpawnShapeType, Circle, CircleRnd, Arc, Square, Swarm, Ellipse, Single, PlainRectangle, PlainRectangleRnd);

// The geometry of the formations: where a row's enemies stand around a centre. A row that asks for more than `most`
// gets `most`, spread over the whole of its shape; one with a spacing of zero asks for no end of them, and gets nothing
// at all, as opposed to no points.
namespace SpawnShapes {

struct Layout {
    std::vector<Vec3> points;
    double asked = 0; // what the row's columns come to, before `most`
};
using Points = std::optional<Layout>;

// Rounded down, and 0 for a negative amount; none for one without end.
std::optional<double> CheckedCount(double amount);

Points Circle(const EnemyWave& row, Vec3 center, int most);
Points Arc(const EnemyWave& row, Vec3 center, float startAngle, int most);
Points Square(const EnemyWave& row, Vec3 center, int most);
// Taller than wide, like the screen.
Points Ellipse(const EnemyWave& row, Vec3 center, int most);
// A wedge that hangs from its widest row. One that asks for too many keeps its shape with fewer ranks.
Points Swarm(const EnemyWave& row, Vec3 center, int most);
Points PlainRectangle(const EnemyWave& row, Vec3 center, bool jitter, int most);

} // namespace SpawnShapes
} // namespace Game
