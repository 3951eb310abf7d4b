// Reading a stored run, by the number of entries in its wallet: a host or a script may leave thousands.
#include <benchmark/benchmark.h>

#include "core/save/BattleGameData.h"
#include "core/save/BattleGameDataReader.h"

namespace {

std::string StoredRunWithWallet(int entries) {
    Game::BattleGameData run;
    run.Characters = {{.Id = 0, .Health = 100, .MaxHealth = 100}};
    run.CurrentLevel = 6;
    run.MaxXP = 40;
    for (int entry = 0; entry < entries; ++entry)
        run.CurrencyContainer.GetOrAddCurrency(fmt::format("coin{:05}", entry), 1);
    return Platform::ToJsonText(run);
}

void ReadStoredRun(benchmark::State& state) {
    const std::string text = StoredRunWithWallet(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<std::string> odd;
        benchmark::DoNotOptimize(Game::ReadBattleGameData(text, odd));
    }
    state.counters["kB"] = static_cast<double>(text.size()) / 1000;
}

} // namespace

BENCHMARK(ReadStoredRun)->Arg(1000)->Arg(10000)->Arg(30000)->Unit(benchmark::kMillisecond);
