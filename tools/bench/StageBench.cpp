// The first stage as it is shipped, played by the bot.

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/Meters.h"
#include "core/time/TimeService.h"
#include "enemies/EnemyManager.h"
#include "platform/render/Renderer.h"
#include "platform/window/Window.h"
#include "playtest/Eyes.h"

namespace Bench {
namespace {

// An iteration is a minute of level time; the last one is the boss fight. The busiest is the one that draws most quads.
void Stage(benchmark::State& state) {
    BenchGame game;
    game.StartRun();
    std::vector<double> frames, quadsByMinute;
    size_t quads = 0, framesInPlay = 0;
    int largestCrowd = 0;
    double frameStart = CpuMilliseconds();
    const Object owner;
    game.Session().OnFrameEnd.Subscribe(owner, [&] {
        const double now = CpuMilliseconds();
        frames.push_back(now - std::exchange(frameStart, now));
        if (Services::Get<TimeService>().IsPaused.Value())
            return;
        quads += Renderer::Get().LastFrame().Quads().size();
        ++framesInPlay;
        largestCrowd = std::max(largestCrowd, EnemyManager::Instance()->GetActiveEnemiesAmount());
    });

    for (auto _ : state) {
        quads = framesInPlay = 0;
        game.Play("bot 60");
        quadsByMinute.push_back(static_cast<double>(quads) / static_cast<double>(std::max<size_t>(framesInPlay, 3600)));
    }
    game.RequireNoErrors();
    const auto busiest = std::ranges::max_element(quadsByMinute);
    state.counters["busiest_minute"] = static_cast<double>(busiest - quadsByMinute.begin());
    state.counters["quads"] = *busiest;
    state.counters["largest_crowd"] = largestCrowd;
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["longest_ms"] = Percentile(frames, 1);
    state.counters["console_lines"] = game.ConsoleLines();
    state.counters["peak_mb"] = PeakMegabytes();
    Renderer::Get().Capture();
    state.counters["peak_with_shot_mb"] = PeakMegabytes();
}
BENCHMARK(Stage)->Iterations(Setting("BENCH_STAGE_MINUTES", 16))->Unit(benchmark::kMillisecond);

// Plays unseen up to a minute of the same run, then shows that minute in a window with no limit on the frame rate.
void InWindow(benchmark::State& state) {
    BenchGame game;
    game.StartRun();
    for (int minute = Setting("BENCH_WINDOW_MINUTE", 0); minute > 0; --minute)
        game.Play("bot 60");

    Window window({.title = "Cindervale"});
    // The loading screen has given the real game this time, for its art and the driver's shaders.
    for (const double end = WallMilliseconds() + 2000; WallMilliseconds() < end;)
        window.Present(Renderer::Get().LastFrame());

    std::vector<double> frames;
    double frameStart = WallMilliseconds();
    const Object owner;
    game.Session().OnFrameEnd.Subscribe(owner, [&] {
        window.Present(Renderer::Get().LastFrame());
        window.PollEvents();
        const double now = WallMilliseconds();
        frames.push_back(now - std::exchange(frameStart, now));
    });
    for (auto _ : state)
        game.Play(fmt::format("bot {}", Setting("BENCH_WINDOW_SECONDS", 60)));
    game.RequireNoErrors();

    constexpr size_t Second = 60;
    double slowestSecond = 0;
    for (size_t first = 0; first + Second <= frames.size(); first += Second)
        slowestSecond = std::max(slowestSecond, Mean(std::span(frames).subspan(first, Second)));
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["fps"] = 1000 / Mean(frames);
    state.counters["slowest_second_fps"] = 1000 / slowestSecond;
    state.counters["p99_ms"] = Percentile(frames, 0.99);
}
BENCHMARK(InWindow)->Iterations(1)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// An iteration is a run of a minute, left through the pause menu, and the way back through the main menu.
void Runs(benchmark::State& state) {
    BenchGame game;
    std::vector<double> peaks;
    for (auto _ : state) {
        game.StartRun();
        game.Play(fmt::format("bot {}", Setting("BENCH_RUN_SECONDS", 60)));
        game.Play("bot 0.1\npress @pause\npress @leave\nuntil scene MainMenu\nwait 2");
        while (Playtest::CanTap("@continue"))
            game.Play("press @continue\nwait 2");
        peaks.push_back(PeakMegabytes());
        game.Play("press @play");
    }
    game.RequireNoErrors();
    state.counters["second_mb"] = peaks.at(1);
    state.counters["last_mb"] = peaks.back();
}
BENCHMARK(Runs)->Iterations(Setting("BENCH_RUNS", 20))->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Bench
