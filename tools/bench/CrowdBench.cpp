// A crowd that cannot be killed, pressing on both characters in the open desert. An iteration is a second of play.

#include <functional>

#include <benchmark/benchmark.h>

#include "bench/BareCrowd.h"
#include "bench/BenchGame.h"
#include "bench/Meters.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/PlayerService.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/weapons/Weapon.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyManager.h"
#include "enemies/waves/EnemySpawnerService.h"
#include "enemies/waves/EnemyWave.h"
#include "platform/render/Renderer.h"

namespace Bench {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int GemCount = 500;

const EnemyWave CrowdRow{.EnemySize = 1,
                         .EnemyHealth = 1'000'000'000,
                         .EnemySpeed = 3,
                         .EnemyDamage = 1,
                         .AttackStrategy = "TargetClosestCharacterStrategy",
                         .DisappearanceMode = "NeverDie"};

int SettlingSeconds() {
    return Setting("BENCH_SETTLING_SECONDS", 8);
}

int MeasuredSeconds() {
    return Setting("BENCH_CROWD_SECONDS", 20);
}

// Evenly over a disc around the player, `area` square units for each, as the seeds of a sunflower lie.
Vec3 PlaceInSpiral(int index, float clearRadius, float area) {
    constexpr float GoldenAngle = 137.50776f;
    const auto number = static_cast<float>(index);
    const float radius = std::sqrt(clearRadius * clearRadius + number * area / std::numbers::pi_v<float>);
    return Services::Get<CharacterService>().GetMainCharacterPos() + ToVec3(DirectionOf(number * GoldenAngle) * radius);
}

// Where the crowd's `index`th enemy is put.
using Placement = std::function<Vec3(int index)>;

Vec3 Spread(int index) {
    return PlaceInSpiral(index, /*clearRadius=*/4, /*area=*/2.5f);
}

void GatherCrowd(BenchGame& game, int count, const Placement& place = Spread) {
    game.Play(R"(database LevelData.0.Data [{"Time": 0, "Name": "Unknown"}, {"Time": 900, "Name": "Event_KillAll"}])");
    game.StartRun();
    // No level-up may stop the clock.
    Services::Get<PlayerService>().MaxXp.Set(1'000'000);
    constexpr EnemyType Kinds[] = {EnemyType::Monster_Coyote, EnemyType::Monster_RattleSnake,
                                   EnemyType::Monster_SkeletonCowboy, EnemyType::Monster_HellhoundDog};
    for (int i = 0; i < count; ++i)
        Services::Get<EnemySpawnerService>().SpawnSingleEnemy(CrowdRow, Kinds[i % std::size(Kinds)], place(i));
}

void RequireCrowd(const BenchGame& game, int count, float since, int seconds = MeasuredSeconds()) {
    game.RequireNoErrors();
    if (EnemyManager::Instance()->GetActiveEnemiesAmount() != count)
        throw std::runtime_error("The crowd has changed in size");
    if (Services::Get<TimeService>().Time() - since < 0.99f * static_cast<float>(seconds))
        throw std::runtime_error("The game stood still while it was measured");
}

BareCrowd CopyCrowd() {
    std::vector<Vec2> enemies, characters;
    for (const EnemyBase* enemy : EnemyManager::Instance()->GetActiveEnemies())
        enemies.push_back(enemy->Host().Position2D());
    for (const ICharacter* character : Services::Get<CharacterService>().Characters)
        characters.push_back(character->Transform().Position2D());
    return {enemies, characters, CrowdRow.EnemySpeed};
}

// The game and its yardstick take turns, so that whatever else the machine does weighs on both alike.
void Crowd(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BenchGame game;
    GatherCrowd(game, count);
    game.Session().Wait(static_cast<float>(SettlingSeconds()));
    BareCrowd bare = CopyCrowd();
    bare.StepOneSecond();

    const float start = Services::Get<TimeService>().Time();
    std::vector<double> whole, box2d;
    for (auto _ : state) {
        whole.push_back(CpuMillisecondsOf([&] { game.Session().Wait(1); }));
        state.PauseTiming();
        box2d.push_back(bare.StepOneSecond());
        state.ResumeTiming();
    }
    RequireCrowd(game, count, start);
    state.counters["game_ms"] = Mean(whole);
    state.counters["box2d_ms"] = Mean(box2d);
}
BENCHMARK(Crowd)->Arg(1000)->Arg(2000)->Arg(4000)->Iterations(MeasuredSeconds())->Unit(benchmark::kMillisecond);

// The first seconds of a crowd that a hosted row puts on one point beside the player, as a `Single` at a fixed origin
// does, against the same crowd spread out: the bodies have not yet moved apart, so these cost most.
void OnePoint(benchmark::State& state) {
    constexpr int Count = 1000;
    const Vec3 point = Vec3(5, 10, 0);
    BenchGame game;
    if (state.range(0) == 1)
        GatherCrowd(game, Count, [&](int) { return Services::Get<CharacterService>().GetMainCharacterPos() + point; });
    else
        GatherCrowd(game, Count);
    const float start = Services::Get<TimeService>().Time();
    std::vector<double> seconds;
    for (auto _ : state)
        seconds.push_back(CpuMillisecondsOf([&] { game.Session().Wait(1); }));
    RequireCrowd(game, Count, start, static_cast<int>(seconds.size()));
    state.counters["game_ms"] = Mean(seconds);
}
BENCHMARK(OnePoint)->Arg(0)->Arg(1)->Iterations(std::min(5, MeasuredSeconds()))->Unit(benchmark::kMillisecond);

// The kinds that put most on the screen and hit most often, on top of the one that the character starts with.
void FillWeaponSlots(ICharacter& character) {
    using enum WeaponType;
    WeaponsHandler& weapons = *character.WeaponsHandler();
    std::vector<WeaponType> kinds = weapons.GetEquippedWeapons();
    for (const WeaponType kind : {BlessedSpurs, TetheredTomahawk, HolyWard, SacredBoomStick, DivinesWrath, FlameTorch})
        if (kinds.size() < WeaponsHandler::SlotCount && std::ranges::count(kinds, kind) == 0)
            kinds.push_back(kind);
    for (const WeaponType kind : kinds)
        for (int level = 0; level < weapons.GetWeapon(kind)->MaxLevel(); ++level)
            weapons.UpgradeWeapon(kind, character.Id());
    if (!character.HasWeaponsMax(kinds))
        throw std::runtime_error("A character has not taken its weapons");
}

// They cannot be taken yet, so that all of them stay down.
void ScatterGems() {
    for (int i = 0; i < GemCount; ++i)
        CollectibleManager::Instance()->SpawnCollectible(
            CollectibleType::GreenGem, PlaceInSpiral(i, /*clearRadius=*/3, /*area=*/1), {.activateDelay = 1000});
}

void Arsenal(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    BenchGame game;
    GatherCrowd(game, count);
    for (ICharacter* character : Services::Get<CharacterService>().Characters)
        FillWeaponSlots(*character);
    ScatterGems();
    game.Session().Wait(static_cast<float>(SettlingSeconds()));

    const float start = Services::Get<TimeService>().Time();
    std::vector<double> frames;
    int drawCalls = 0;
    for (auto _ : state) {
        for (int frame = 0; frame < FramesPerSecond; ++frame) {
            frames.push_back(CpuMillisecondsOf([&] { game.Session().RunFrame(); }));
            drawCalls = std::max(drawCalls, Renderer::Get().DrawCalls());
        }
    }
    RequireCrowd(game, count, start);
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["draw_calls"] = drawCalls;
    state.counters["quads"] = static_cast<double>(Renderer::Get().LastFrame().Quads().size());
    if (const char* file = std::getenv("BENCH_SHOT"))
        Renderer::Get().SaveScreenshot(file);
}
BENCHMARK(Arsenal)->Arg(2000)->Iterations(MeasuredSeconds())->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
