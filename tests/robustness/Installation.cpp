/*
 * Runs the game for the robustness tests, again and again on the same folders. An installation is
 * given its back end once; Start then runs a callback in a child process with a new session on
 * those folders, so what one launch saves is what the next one finds. PlayIn uses such a launch to
 * build up a save, and CopyDataOf takes over the save of another installation.
 */
#include "robustness/Installation.h"

#include "core/currency/CurrencyService.h"
#include "core/save/SaveService.h"
#include "flow/meta/MicroAchievementsService.h"
#include "flow/meta/SaveEntries.h"
#include "flow/meta/Unlocks.h"
#include "platform/base/Text.h"
#include "playtest/Script.h"

namespace Testing {
namespace {

// Throws if a file of the same name is already there, as no option to overwrite is given.
void CopyFolder(const std::string& from, const Folder& to) {
    std::filesystem::copy(from, to.Root(), std::filesystem::copy_options::recursive);
}

} // namespace

std::ranges::iota_view<int, int> Rounds(int usual) {
    const char* named = std::getenv("CINDERVALE_ROUNDS");
    if (!named)
        return {1, usual + 1};
    // "5-9" gives rounds 5 to 9, as the range excludes its end. A lone "7" is both front and back,
    // so round 7 runs alone.
    const std::vector<std::string> ends = Split(named, '-');
    return {ParseInt(ends.front()).value(), ParseInt(ends.back()).value() + 1};
}

void Play(Session& session, std::string_view script) {
    Script::Read(script).front().Play(session);
}

Installation::Installation() {
    CopyFolder(CINDERVALE_CONTENT_DIR "/backend", backend);
}

Child Installation::Start(const Player& play, std::uint64_t seed) const {
    return Child([&] {
        // Set before the session is made, so that errors while it starts are printed too.
        Console::SetSink([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                Console::Print(level, line);
        });
        Session session({.seed = seed,
                         .settings = {.DataFolder = data.Root(), .Backend = backend.Root()},
                         .scratchFolder = _scratch.Root()});
        play(session);
        session.Quit();
    });
}

void Installation::PlayIn() const {
    const Outcome outcome = Launch([](Session& session) {
        Play(session, "until scene GameScene\nbot 3");
        SaveService& save = Services::Get<SaveService>();
        Unlocks::ReplayFirstVictory();
        SaveEntries::Set(save.Record().SpireUpgrades, "Health", 1);
        SaveEntries::Set(save.Record().PurchasedProducts, "retired_pack", 1);
        Services::Get<MicroAchievementsService>().UpdateLongestSurvivalTime("level_001", 400);
        for (const auto currency : {CurrencyIds::SoftCurrency, CurrencyIds::HardCurrency})
            Services::Get<CurrencyService>().AddCurrencyAmount(currency, 20000, /*forceSave=*/true);
        Play(session, "focus off\nkill");
    });
    // The launch must exit with 0 although its script ends in "kill". Throwing keeps a test from
    // going on with half a save.
    if (outcome.exitCode != 0)
        throw std::runtime_error("The first launch failed:\n" + outcome.output);
}

void Installation::CopyDataOf(const Installation& other) const {
    CopyFolder(other.data.Root(), data);
}

} // namespace Testing
