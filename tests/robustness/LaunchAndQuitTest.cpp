#include <csignal>
#include <cstring>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/currency/CurrencyService.h"
#include "platform/base/Text.h"
#include "playtest/StateReport.h"
#include "robustness/Installation.h"

namespace Testing {
namespace {

using testing::HasSubstr;

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// Reads what the process says until a line holds the text, or it ends. Gives all that it read.
std::string ReadUntil(const Child& child, std::string_view text) {
    std::string said;
    char buffer[4096];
    for (ssize_t count;
         !Contains(said, fmt::format("{}\n", text)) && (count = read(child.OutputPipe(), buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<size_t>(count));
    return said;
}

// A word between the test and a launch, through a file of the test's own.
class Cues {
public:
    void Give(std::string_view name) const { _folder.Write(name, ""); }
    // The game runs on meanwhile, in about real time.
    void Await(Session& session, std::string_view name) const {
        while (!_folder.Exists(name)) {
            session.Wait(0.05f);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    const TemporaryFolder _folder;
};

// Every file in the folder with its size and time of change, to the nanosecond.
std::string Listing(const Folder& folder) {
    std::string listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Root())) {
        struct stat status {};
        lstat(entry.path().c_str(), &status);
        listing += fmt::format("{} {} {}.{}\n", entry.path().string(), status.st_size, status.st_mtim.tv_sec,
                               status.st_mtim.tv_nsec);
    }
    return listing;
}

void SayHardCurrency(Session& session) {
    Say(fmt::format("hard {}", StateReport(session)["hard"].Dump()));
}

std::string HardCurrencyIn(const std::string& said) {
    const size_t start = said.find("hard ");
    return start == std::string::npos ? "" : said.substr(start, said.find('\n', start) - start);
}

// Two windows on one folder: each would save over what the other bought, and both would offer the same run.
TEST(OneCopy, ASecondCopyIsRefusedAndChangesNothingAndAKilledOneHoldsNothingBack) {
    const Installation game;
    game.PlayIn();
    const Cues cues;

    Child first = game.Start([&](Session& session) {
        session.Launch();
        Say("ready");
        cues.Await(session, "bought");
        Services::Get<CurrencyService>().AddCurrencyAmount(CurrencyIds::HardCurrency, 1000, /*forceSave=*/true);
        SayHardCurrency(session);
    });
    ASSERT_THAT(ReadUntil(first, "ready"), HasSubstr("ready"));
    // Held still, so that all that changes in the folder meanwhile is the second copy's doing. It keeps its lock.
    first.Stop();
    const std::string before = Listing(game.data);

    Child second = game.Start([&](Session& session) {
        session.Launch();
        Say("ready");
        cues.Await(session, "bought");
        session.Wait(1);
        Services::Get<CurrencyService>().AddCurrencyAmount(CurrencyIds::SoftCurrency, 1, /*forceSave=*/true);
    });
    const std::string secondSaid = ReadUntil(second, "ready");
    EXPECT_THAT(secondSaid, testing::Not(HasSubstr("ready")));
    EXPECT_EQ(Listing(game.data), before);
    first.Signal(SIGCONT);
    cues.Give("bought");
    const Outcome refused = second.Finish();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(secondSaid + refused.output,
                HasSubstr("Another copy of the game is running with the data folder " + game.data.Root()));
    const Outcome firstEnd = first.Finish();
    ASSERT_THAT(firstEnd, EndedWell());
    const std::string bought = HardCurrencyIn(firstEnd.output);

    // A flat battery, or kill -9: the system lets go of the lock, and the next launch starts at once.
    Child killed = game.Start([&](Session& session) {
        session.Launch();
        Say("ready");
        cues.Await(session, "never");
    });
    ASSERT_THAT(ReadUntil(killed, "ready"), HasSubstr("ready"));
    killed.Kill();
    EXPECT_EQ(killed.Finish().exitCode, 128 + SIGKILL);
    const Outcome next = game.Launch([](Session& session) {
        session.Launch();
        SayHardCurrency(session);
    });
    ASSERT_THAT(next, EndedWell());
    EXPECT_EQ(HardCurrencyIn(next.output), bought);
}

// Whatever becomes of the lock file, the game holds the folder itself: a second copy is refused, and the first saves.
TEST(OneCopy, TheLockHoldsWhateverBecomesOfItsFile) {
    namespace fs = std::filesystem;
    const std::string LockFile = "cindervale.lock";
    const struct {
        std::string_view what;
        std::function<void(const Folder&data)> before, meanwhile;
        bool isOrdinaryUser, isWritable = true;
    } cases[] = {
        {"it is removed", [](const Folder&) {}, [&](const Folder& data) { data.Remove(LockFile); }, false},
        {"it cannot be opened", [](const Folder&) {},
         [&](const Folder& data) { fs::permissions(data.PathOf(LockFile), fs::perms::none); }, true},
        {"it is not there, in a read-only folder",
         [&](const Folder& data) {
             data.Remove(LockFile);
             fs::permissions(data.Root(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const Folder&) {}, true, false},
        {"it is a link to the folder",
         [&](const Folder& data) {
             data.Remove(LockFile);
             fs::create_symlink(".", data.PathOf(LockFile));
         },
         [](const Folder&) {}, false},
    };
    for (const auto& [what, before, meanwhile, isOrdinaryUser, isWritable] : cases) {
        SCOPED_TRACE(what);
        const Installation game;
        game.PlayIn();
        const Cues cues;
        before(game.data);
        const auto asTheUser = [isOrdinaryUser] {
            if (isOrdinaryUser)
                SetPrivileges(false);
        };
        Child first = game.Start([&](Session& session) {
            asTheUser();
            session.Launch();
            Say("ready");
            cues.Await(session, "bought");
            alarm(60); // a game that freezes at its save ends, and says so
            Services::Get<CurrencyService>().AddCurrencyAmount(CurrencyIds::HardCurrency, 1000, /*forceSave=*/true);
            SayHardCurrency(session);
        });
        ASSERT_THAT(ReadUntil(first, "ready"), HasSubstr("ready"));
        meanwhile(game.data);

        const Outcome refused = game.Launch([&](Session& session) {
            asTheUser();
            session.Launch();
            Say("ready");
        });
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_THAT(refused.output, testing::Not(HasSubstr("ready")));
        EXPECT_THAT(refused.output, HasSubstr("Another copy of the game is running"));
        cues.Give("bought");
        const Outcome firstEnd = first.Finish();
        fs::permissions(game.data.Root(), fs::perms::owner_all);
        EXPECT_THAT(firstEnd, EndedWell());
        if (!isWritable)
            continue;
        const Outcome next = game.Launch([](Session& session) {
            session.Launch();
            SayHardCurrency(session);
        });
        EXPECT_EQ(HardCurrencyIn(next.output), HardCurrencyIn(firstEnd.output));
    }
}

Json PlayerOf(const std::string& said) {
    const size_t start = said.find("state ");
    if (start == std::string::npos)
        return Json();
    const Json state = Json::Parse(said.substr(start + 6, said.find('\n', start) - start - 6));
    Json earned = Json::Object();
    for (const char* field : {"kills", "level", "health", "weapons"})
        earned.Set(field, state["player"][field]);
    earned.Set("companion", state["companion"]["weapons"]);
    return earned;
}

// A closed terminal, an ended session, Ctrl+\ or Ctrl+C, or a system that shuts down: each asks the game to end, and
// it ends as it does when its window is closed. Each signal comes twice, as a closed terminal's hang-up may.
TEST(QuitSignal, EndsTheGameAsClosingItDoesAndTheNextLaunchResumesTheRun) {
    for (const int signal : {SIGHUP, SIGQUIT, SIGTERM, SIGINT}) {
        SCOPED_TRACE(sigabbrev_np(signal));
        const Installation game;
        Child playing = game.Start([](Session& session) {
            Play(session, "until scene GameScene\nbot 12\npress @pause\nstate");
            Say("paused");
            session.Wait(3600);
        });
        const std::string said = ReadUntil(playing, "paused");
        ASSERT_THAT(said, HasSubstr("paused"));
        playing.Signal(signal);
        playing.Signal(signal);
        const Outcome quit = playing.Finish();
        EXPECT_EQ(quit.exitCode, 1);
        EXPECT_THAT(quit.output, HasSubstr(fmt::format("the game quit on SIG{}", sigabbrev_np(signal))));

        const Outcome resumed = game.Launch([](Session& session) {
            Play(session, "until text \"Resume?\"\npress \"Yes\"\nuntil scene GameScene\nstate");
        });
        ASSERT_THAT(resumed, EndedWell());
        const Json earned = PlayerOf(said);
        EXPECT_GT(earned["kills"].AsNumber(), 0) << said;
        EXPECT_EQ(PlayerOf(resumed.output).Dump(), earned.Dump());
    }
}

// A frame that never ends reads no request to quit. A few seconds after the signal the game ends as the signal does,
// and the next launch starts at once and offers the run as it was stored before the frame stuck.
TEST(QuitSignal, EndsAHungGameAsTheSignalDoesAndLetsGoOfTheDataFolder) {
    struct Trial {
        int signal;
        Installation game;
        std::unique_ptr<Child> playing;
        std::string said;
    };
    std::array<Trial, 4> trials{{{SIGHUP}, {SIGQUIT}, {SIGTERM}, {SIGINT}}};
    for (Trial& trial : trials) // at once, as each waits a few seconds
        trial.playing.reset(new Child(trial.game.Start([](Session& session) {
            constexpr rlimit NoCoreFile{};
            setrlimit(RLIMIT_CORE, &NoCoreFile); // SIGQUIT leaves one
            Play(session, "until scene GameScene\nbot 12\nfocus off\nfocus on\nstate");
            Say("stuck");
            session.Hang();
        })));
    for (Trial& trial : trials) {
        SCOPED_TRACE(sigabbrev_np(trial.signal));
        trial.said = ReadUntil(*trial.playing, "stuck");
        ASSERT_THAT(trial.said, HasSubstr("stuck"));
        trial.playing->Signal(trial.signal);
    }
    for (Trial& trial : trials) {
        SCOPED_TRACE(sigabbrev_np(trial.signal));
        const Outcome ended = trial.playing->Finish();
        EXPECT_EQ(ended.exitCode, 128 + trial.signal);
        EXPECT_THAT(ended.output,
                    HasSubstr(fmt::format("The quit on SIG{} has not ended", sigabbrev_np(trial.signal))));

        const Outcome next = trial.game.Launch([](Session& session) {
            Play(session, "until text \"Resume?\" 20\npress \"Yes\"\nuntil scene GameScene\nstate");
        });
        ASSERT_THAT(next, EndedWell());
        EXPECT_GT(PlayerOf(trial.said)["kills"].AsNumber(), 0) << trial.said;
        EXPECT_EQ(PlayerOf(next.output).Dump(), PlayerOf(trial.said).Dump());
    }
}

} // namespace
} // namespace Testing
