// How a whole row becomes its formation.

#include "core/OrrowinLogger.h"
#include "core/save/GameRunService.h"
#include "core/time/TimeService.h"
#include "core/time/WaitForSecondsGameplay.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/EnemyManager.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "flow/meta/StageManager.h"
#include "platform/base/Text.h"

namespace Game {
namespace {

constexpr float RingScatter = 4; // world units to each side of a random ring

// A shape that cannot be parsed does not cost the level its wave: the row is logged and comes as a
// random ring.
SpawnShapeType ShapeOf(const EnemyWave& row) {
    if (const auto shape = ParseEnum<SpawnShapeType>(row.ShapeType))
        return *shape;
    OrrowinLogger::LogError(
        fmt::format("EnemySpawnerService => Shape type {} not found for enemy wave at {}", row.ShapeType, row.Time));
    return SpawnShapeType::CircleRnd;
}

// The name is tried first, then read as a number and cast to the kind. When neither works, the row
// is logged and Monster_Bird1 stands in.
EnemyType KindOf(const EnemyWave& row) {
    if (const auto kind = ParseEnum<EnemyType>(row.Name))
        return *kind;
    if (const std::optional<int> number = ParseInt(row.Name))
        return static_cast<EnemyType>(*number);
    OrrowinLogger::LogError(
        fmt::format("EnemySpawnerService => Name {} not found for enemy wave at {}", row.Name, row.Time));
    return EnemyType::Monster_Bird1;
}

// Passes on whether the row could be laid out, and logs it when not.
template <class T>
bool IsLaidOut(const std::optional<T>& layout, const EnemyWave& row) {
    // T is a set of points or a bare count. An empty optional alone means failure; a layout with
    // no points, as on a full field, still passes.
    if (!layout)
        OrrowinLogger::LogError(
            fmt::format("EnemySpawnerService => Cannot lay out {} of {} for enemy wave at {}: it has no spacing",
                        row.ShapeType, row.Name, row.Time));
    return layout.has_value();
}

} // namespace

// Turns one row into enemies. The coroutine holds the row by reference across its waits, so the
// row must outlive it. Most shapes are placed in one go; the random circle and the plain
// rectangles are awaited, as they go on adding enemies for the row's Duration.
Routine EnemySpawnerService::SpawnEnemyWave(const EnemyWave& enemyWave) {
    if (!EnemyManager::Instance()->Pool()) {
        OrrowinLogger::LogError("EnemySpawnerService => Pool object is null");
        co_return;
    }
    const SpawnShapeType shape = ShapeOf(enemyWave);
    const EnemyType kind = KindOf(enemyWave);

    if (auto& run = Services::Get<GameRunService>(); run.IsSaveRunServiceEnabled())
        run.SaveWaveTime(static_cast<float>(enemyWave.Time));
    if (DebugMode)
        CreateDebugText({enemyWave.OriginX, enemyWave.OriginY, 0},
                        fmt::format("{}  \n| InitialCount: {} \n| Origin: ({}, {}) \n| Shape: {}", EnumName(kind),
                                    enemyWave.InitialCount, enemyWave.OriginX, enemyWave.OriginY, enemyWave.ShapeType));
    // The layouts need a character to be placed around and the manager's counts to find the room,
    // so nothing is laid out before both are there.
    while (!IsReady())
        co_await NextFrame();

    switch (shape) {
    case SpawnShapeType::Circle: SpawnWaveCircle(kind, enemyWave); break;
    case SpawnShapeType::CircleRnd: co_await SpawnWaveCircleRnd(kind, enemyWave); break;
    case SpawnShapeType::Arc: SpawnWaveArc(kind, enemyWave); break;
    case SpawnShapeType::Square: SpawnWaveSquare(kind, enemyWave); break;
    case SpawnShapeType::Swarm: SpawnWaveSwarm(kind, enemyWave); break;
    case SpawnShapeType::Ellipse: SpawnWaveEllipse(kind, enemyWave); break;
    case SpawnShapeType::Single: SpawnWaveSingle(kind, enemyWave); break;
    case SpawnShapeType::PlainRectangle:
    case SpawnShapeType::PlainRectangleRnd:
        co_await SpawnPlainRectangle(kind, enemyWave, shape == SpawnShapeType::PlainRectangleRnd);
        break;
    default: OrrowinLogger::LogError("EnemySpawnerService => Shape type not found");
    }
}

// Tells which of the three limits an enemy counts against. Bosses are sorted out first, so a boss
// kind never takes up the room of an elite.
EnemySpawnerService::Share EnemySpawnerService::ShareOf(EnemyType kind, const EnemyWave& row) {
    if (EnemyExtensions::IsBoss(kind))
        return Share::Bosses;
    // As the enemy will be counted: by the kind that the stage shows in its place.
    const StageManager* stage = StageManager::Instance();
    return EnemyExtensions::IsElite(stage ? stage->GetEnemyType(kind) : kind, row) ? Share::Elites : Share::Crowd;
}

// Dead bosses stay in the list until the next level starts, so they are sifted out at each count.
int EnemySpawnerService::LiveBosses() const {
    return static_cast<int>(std::ranges::count_if(_bosses, [](const auto& boss) { return boss && !boss->IsDead; }));
}

int EnemySpawnerService::Room(EnemyType kind, const EnemyWave& row) const {
    const EnemyManager& enemies = *EnemyManager::Instance();
    switch (ShareOf(kind, row)) {
    // The debug panel's boss may come on top of them.
    case Share::Bosses: return std::max(0, MostBossesOnTheField - LiveBosses());
    case Share::Elites: return std::max(0, MostElitesOnTheField - enemies.GetActiveElitesAmount());
    case Share::Crowd: break;
    }
    // The manager's total includes the elites, which have a limit of their own. With 290 active,
    // 10 of them elites, and a limit of 300, the crowd is 280 and has room for 20 more.
    return std::max(0, MostEnemiesOnTheField - (enemies.GetActiveEnemiesAmount() - enemies.GetActiveElitesAmount()));
}

// Reports a shortfall; it does not change the counts that Room reads. A row is reported at most
// once per level and is known by its address, so it must not move meanwhile.
void EnemySpawnerService::CountIn(EnemyType kind, const EnemyWave& row, double asked, int given) {
    const Share share = ShareOf(kind, row);
    bool& isFullReported = _isFullShareReported.at(static_cast<std::size_t>(share));
    if (given > 0)
        isFullReported = false;
    // Say a row gets 20 of 50: it is logged and the share marked as full. The next gets 0 of 5 and
    // stays silent, and as the insertion comes last it is not noted as reported. A later row that
    // gets 3 of 10 lifts the mark and is logged in its turn.
    if (given >= asked || (given == 0 && isFullReported) || !_shortRows.insert(&row).second)
        return;
    // It got all the room there was.
    isFullReported = true;
    const auto [what, most] = share == Share::Bosses   ? std::pair("bosses", MostBossesOnTheField)
                              : share == Share::Elites ? std::pair("elites", MostElitesOnTheField)
                                                       : std::pair("enemies", MostEnemiesOnTheField);
    OrrowinLogger::LogError(fmt::format("{} asks for {:.0f} {}; it gets {}, as the field holds {} at most",
                                        EnemyManager::Instance()->PlaceOf(row), asked, what, given, most));
}

void EnemySpawnerService::PlaceAll(EnemyType kind, const EnemyWave& row, const SpawnShapes::Points& layout,
                                   bool isSwarm) {
    if (!IsLaidOut(layout, row))
        return;
    // The layout was given the room as its cap, so its points are what the row gets and asked is
    // what it wanted.
    CountIn(kind, row, layout->asked, static_cast<int>(layout->points.size()));
    for (const Vec3& point : layout->points)
        SpawnEnemy(row, kind, point, isSwarm);
}

void EnemySpawnerService::SpawnWaveCircle(EnemyType kind, const EnemyWave& row) {
    // The centre follows the row's origin and PositionMode, whereas the arc, the square and the
    // ellipse are handed the position of the follow target.
    PlaceAll(kind, row, SpawnShapes::Circle(row, RetrieveWavePosition(row).origin, Room(kind, row)));
}

void EnemySpawnerService::SpawnWaveArc(EnemyType kind, const EnemyWave& row) {
    PlaceAll(kind, row, SpawnShapes::Arc(row, FollowTarget().Position(), Random::Range(0.0f, 360.0f), Room(kind, row)));
}

void EnemySpawnerService::SpawnWaveSquare(EnemyType kind, const EnemyWave& row) {
    PlaceAll(kind, row, SpawnShapes::Square(row, FollowTarget().Position(), Room(kind, row)));
}

void EnemySpawnerService::SpawnWaveEllipse(EnemyType kind, const EnemyWave& row) {
    PlaceAll(kind, row, SpawnShapes::Ellipse(row, FollowTarget().Position(), Room(kind, row)));
}

void EnemySpawnerService::SpawnWaveSwarm(EnemyType kind, const EnemyWave& row) {
    // One ring point is drawn for the whole swarm, so it arrives as a group. The flag makes
    // TakeFromPool give each member a direction.
    PlaceAll(kind, row, SpawnShapes::Swarm(row, RandomRingPoint(RingRadius(row)), Room(kind, row)), /*isSwarm=*/true);
}

int EnemySpawnerService::Admit(EnemyType kind, const EnemyWave& row, double asked) {
    // Cut down to the room while still a double, so a count too large for an int is never
    // converted.
    const int given = ToInt(std::min<double>(asked, Room(kind, row)));
    CountIn(kind, row, asked, given);
    return given;
}

void EnemySpawnerService::SpawnWaveSingle(EnemyType kind, const EnemyWave& row) {
    const int count = Admit(kind, row, *SpawnShapes::CheckedCount(row.MinimumCount));
    const auto [origin, isRelative] = RetrieveWavePosition(row);
    // A relative row passes no point, so SpawnEnemy draws one on the ring for each enemy. With
    // AbsoluteX or AbsoluteY they all ask for the same origin and leave it to the spacing to part
    // them.
    for (int i = 0; i < count; ++i)
        SpawnEnemy(row, kind, isRelative ? std::nullopt : std::optional(origin));
}

Routine EnemySpawnerService::SpawnWaveCircleRnd(EnemyType kind, const EnemyWave& row) {
    const float burst = static_cast<float>(row.InitialCount) * EnemyManager::Instance()->globalSpawningFactor;
    // Rounded up, so a small factor does not wipe out a small row: 5 at a factor of 1.5 is 7.5 and
    // asks for 8, and 1 at 0.2 still asks for 1.
    const std::optional<double> asked = SpawnShapes::CheckedCount(std::ceil(burst));
    if (!IsLaidOut(asked, row))
        co_return;
    const std::function<void()> spawn = [this, kind, &row] {
        SpawnEnemy(row, kind, {}, /*isSwarm=*/false, /*rndRadius=*/true, RingScatter, {row.OriginX, row.OriginY, 0});
    };
    // Admit runs once, in the initializer, so the burst is measured and reported as a whole.
    for (int i = Admit(kind, row, *asked); i > 0; --i)
        spawn();
    co_await Repeat(kind, row, spawn);
}

Routine EnemySpawnerService::SpawnPlainRectangle(EnemyType kind, const EnemyWave& row, bool jitter) {
    const SpawnShapes::Points layout =
        SpawnShapes::PlainRectangle(row, RetrieveWavePosition(row).origin, jitter, Room(kind, row));
    if (!IsLaidOut(layout, row))
        co_return;
    CountIn(kind, row, layout->asked, static_cast<int>(layout->points.size()));
    for (const Vec3& point : layout->points)
        SpawnSingleEnemy(row, kind, point);
    // The opening block is laid out once, but each repeat asks for the origin again, so where that
    // depends on the player it follows him.
    const std::function<void()> spawn = [this, kind, &row] {
        SpawnSingleEnemy(row, kind, RetrieveWavePosition(row).origin);
    };
    co_await Repeat(kind, row, spawn);
}

// Adds one enemy per SpawnInterval, the first at once: a Duration of 10 and an interval of 3 give
// turns at about 0, 3, 6 and 9. The function is taken by value, so it lives as long as the
// coroutine.
Routine EnemySpawnerService::Repeat(EnemyType kind, const EnemyWave& row, std::function<void()> spawn) {
    const TimeService& time = Services::Get<TimeService>();
    const float end = time.Time() + row.Duration;
    // Rows overlap, and IsSpawning must hold until the last is done: a row ending at 25 leaves an
    // end of 40 alone.
    _repeatsEnd = std::max(_repeatsEnd, end);
    while (time.Time() < end) {
        while (time.IsPaused.Value())
            co_await NextFrame();
        // On a full field the turn is skipped and not made up for later.
        if (Admit(kind, row, 1) == 1)
            spawn();
        co_await WaitForSecondsGameplay(row.SpawnInterval);
    }
}

} // namespace Game
