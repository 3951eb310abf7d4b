#include "bench/BenchGame.h"

#include "combat/characters/CharacterService.h"
#include "playtest/Script.h"

namespace Bench {
namespace {

// The pool of damage numbers runs dry in every thick fight, and says so: that is no fault of the game.
constexpr std::string_view NumbersRanOut = "Pool is empty. PoolName: DamageText";

void HealEverybody() {
    for (ICharacter* character : Services::Get<CharacterService>().Characters)
        character->CurrentHealth().Set(character->MaxHealth().Value());
}

} // namespace

BenchGame::BenchGame() {
    if (static bool hasPlayed = false; std::exchange(hasPlayed, true))
        throw std::logic_error("One benchmark to a process: use scripts/bench, or --benchmark_filter");
    _terminal = Console::SetSink([this](LogLevel level, std::string_view line) {
        ++_consoleLines;
        if (level == LogLevel::Error && _firstError.empty() && !line.starts_with(NumbersRanOut))
            _firstError = line;
    });
    _session.emplace(Playtest::SessionOptions{.scratchFolder = _scratch.Root()});
    _session->OnFrameEnd.Subscribe(this, HealEverybody);
    // Each generated line would start the voice's programs and wait for them, which a frame in a window never does.
    Play(R"(attribute UseBanterServiceLLM "0")");
}

BenchGame::~BenchGame() {
    _session.reset();
    Console::SetSink(_terminal);
}

void BenchGame::Play(std::string_view script) {
    Playtest::Script::Read(script).front().Play(*_session);
}

void BenchGame::StartRun() {
    Play("until scene GameScene\nbot 0.1");
}

void BenchGame::RequireNoErrors() const {
    if (!_firstError.empty())
        throw std::runtime_error("The game logged an error: " + _firstError);
}

} // namespace Bench
