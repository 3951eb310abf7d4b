#include <csignal>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>

#include "combat/characters/PlayerManager.h"
#include "core/currency/CurrencyService.h"
#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "flow/GameModeSelection.h"
#include "platform/base/Text.h"
#include "platform/scene/FrameEvents.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "playtest/Eyes.h"
#include "robustness/Installation.h"
#include "robustness/KillPoints.h"
#include "support/FullDisk.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// Names the save as a preference store holds it.
std::string SaveDigest(const PreferenceStore& store = Preferences::Get()) {
    return std::to_string(std::hash<std::string>()(store.GetString(SaveService::SaveDataKey)));
}

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// The value after "word " in the output.
std::string Told(const std::string& output, std::string_view word) {
    for (const std::string& line : Split(output, '\n'))
        if (line.starts_with(fmt::format("{} ", word)))
            return line.substr(word.size() + 1);
    return "";
}

std::string Balances() {
    auto& bank = Services::Get<CurrencyService>();
    return fmt::format("{} {}", bank.GetCurrencyAmount(CurrencyIds::SoftCurrency).Amount(),
                       bank.GetCurrencyAmount(CurrencyIds::HardCurrency).Amount());
}

// A purchase and a reward, each saved at once.
void BuyAndEarn(Session& session) {
    session.Wait(2);
    auto& bank = Services::Get<CurrencyService>();
    bank.AddCurrencyAmount(CurrencyIds::HardCurrency, 300, /*forceSave=*/true);
    bank.AddCurrencyAmount(CurrencyIds::SoftCurrency, 40, /*forceSave=*/true);
    session.Wait(1);
}

// Buys, plays, goes to the background and collects a run's pay.
void SpendAndEarn(Session& session) {
    session.Until([] { return CanTap("No") || SceneTakesInput("MainMenu"); }, 20, "start-up");
    if (CanTap("No"))
        Play(session, "press \"No\"\nuntil scene MainMenu");
    for (session.Wait(2); CanTap("@continue"); session.Wait(2))
        Play(session, "press @continue");
    Play(session, R"(
        press @tab-spire
        press @buy-health
        wait 1
        press @buy-attack
        press @tab-stages
        press @play
        until scene GameScene
        bot 1
        focus off
        focus on
        bot 1
        press @pause
        press @leave
        wait 1)");
}

// Says "made X" for every save as it is made, and "kept X" once the store has said that it is on the disk.
void PlayAndTell(Session& session) {
    const Object owner;
    session.Launch();
    Say("found " + SaveDigest());
    std::string made = SaveDigest(), kept = made;
    Services::Get<SaveService>().Data.Subscribe(owner, [&](PlayerSaveContainer*) {
        if (std::exchange(made, SaveDigest()) != SaveDigest())
            Say("made " + made);
    });
    Services::Get<FrameEvents>().OnUpdate.Subscribe(owner, [&] {
        if (!Preferences::Get().HasPendingChanges() && std::exchange(kept, made) != made)
            Say("kept " + kept);
    });
    SpendAndEarn(session);
    std::raise(SIGKILL);
}

// Writes take a tiny share of the time, so moments are counted in steps of writing, or a kill would never meet one.
Outcome KillAtRandom(const Installation& game, int seed) {
    const int watcher = inotify_init();
    inotify_add_watch(watcher, game.data.Root().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
    Child child = game.Start(PlayAndTell, seed);
    RandomGenerator random(seed);
    for (int steps = random.Range(1, 40); steps > 0;) {
        pollfd sources[] = {{watcher, POLLIN}, {child.OutputPipe(), 0}};
        if (poll(sources, 2, -1) < 0 || sources[1].revents != 0)
            break;
        alignas(inotify_event) char events[4096];
        const ssize_t size = read(watcher, events, sizeof events);
        steps -= size > 0 && !Contains(std::string_view(events, size), ".jsonl");
    }
    if (seed % 3 == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 300)));
    child.Kill();
    close(watcher);
    return child.Finish();
}

TEST(Storage, AfterAKillTheNextLaunchHasTheLastSaveThatWasKeptOrANewerOne) {
    constexpr int KillsInARow = 5; // on one installation, before it runs out of things to buy
    const Installation veteran;
    veteran.PlayIn();
    std::optional<Installation> game;
    std::vector<std::string> allowed;
    const auto follow = [&allowed](const Outcome& launch) {
        for (const std::string& line : Split(Trim(launch.output), '\n')) {
            const std::vector<std::string> words = Split(line, ' ');
            ASSERT_THAT(words[0], testing::AnyOf("found", "made", "kept", "")) << launch.output;
            if (words[0] == "found" && !allowed.empty()) {
                EXPECT_THAT(allowed, testing::Contains(words[1]));
            }
            if (words[0] == "found" || words[0] == "kept")
                allowed.clear();
            if (words.size() == 2)
                allowed.push_back(words[1]);
        }
    };
    for (const int round : Rounds(KillsInARow)) {
        SCOPED_TRACE(fmt::format("round {}", round));
        if (!game) {
            game.emplace().CopyDataOf(veteran);
            allowed.clear();
        }
        const Outcome killed = KillAtRandom(*game, round);
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
        follow(killed);
        if (round % KillsInARow == 0) {
            follow(game->Launch([](Session& session) {
                session.Launch();
                Say("found " + SaveDigest());
                session.Wait(5);
            }));
            game.reset();
        }
    }
}

// preferences.json holds the save as null, beside a whole good copy: the launch keeps the odd file aside, puts the good
// copy back, and then pays. After a kill at any step of that, the next launch has the career, and what was paid
// before the kill, or the whole pay.
TEST(Storage, AKillWhileTheGoodCopyReplacesAnOddSaveLosesNothing) {
    const Installation veteran;
    veteran.PlayIn();
    veteran.data.Remove(GameRunService::CacheFile);
    const std::string odd = Json::Parse(veteran.data.Read("preferences.json")).Set(SaveService::SaveDataKey, {}).Dump();
    const auto play = [&](int killAfterStep) {
        auto game = std::make_unique<Installation>();
        game->CopyDataOf(veteran);
        game->data.Write("preferences.json", odd);
        const Outcome outcome = game->Launch([&](Session& session) {
            KillPoints::Arm(game->data.Root(), killAfterStep);
            session.Launch();
            Say("found " + Balances());
            BuyAndEarn(session);
            Say(fmt::format("steps {}", KillPoints::StepsTaken()));
            Say("story " + ReplaceAll(Trim(KillPoints::Story()), "\n", ", "));
            Say("paid " + Balances());
        });
        return std::pair(std::move(game), outcome);
    };
    const auto tell = [](Session& session) {
        session.Launch();
        Say("found " + Balances());
    };
    const Installation intact;
    intact.CopyDataOf(veteran);
    const std::string career = Told(intact.Launch(tell).output, "found");
    const auto [reference, lived] = play(0);
    ASSERT_THAT(lived, EndedWell());
    ASSERT_EQ(Told(lived.output, "found"), career);
    const std::string paid = Told(lived.output, "paid");
    const std::vector<std::string> balances = Split(career, ' ');
    const std::string halfPaid = fmt::format("{} {}", balances[0], ParseInt(balances[1]).value() + 300);
    ASSERT_NE(career, paid);
    const int steps = ParseInt(Told(lived.output, "steps")).value_or(0);
    ASSERT_GT(steps, 0);
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(fmt::format("killed after step {} of: {}", step, Told(lived.output, "story")));
        const auto [game, killed] = play(step);
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
        const Outcome next = game->Launch(tell);
        ASSERT_THAT(next, EndedWell());
        EXPECT_THAT(Told(next.output, "found"), testing::AnyOf(career, halfPaid, paid));
    }
    Say(fmt::format("{} kills, after each step of: {}; each next launch found {}, {} or {}", steps,
                    Told(lived.output, "story"), career, halfPaid, paid));
}

// The developer screen's reset clears every preference. After a kill at any step of it, the next launch finds the
// career as it was, settings and all, or a new one: never the save without the settings, which would take the player
// through the first launch again and pay its grant a second time.
TEST(Storage, AKillAtAnyStepOfAResetLeavesTheCareerAsItWasOrNew) {
    const Installation veteran;
    veteran.PlayIn();
    veteran.data.Remove(GameRunService::CacheFile);
    const auto reset = [&](int killAfterStep) {
        auto game = std::make_unique<Installation>();
        game->CopyDataOf(veteran);
        const Outcome outcome = game->Launch([&](Session& session) {
            // The start screen's own choice held back, as a tester's device would have it.
            Play(session, "until scene InitScene");
            GameModeSelection& selection = *FindAll<GameModeSelection>().at(0);
            selection.SetEnabled(false);
            selection.StopAllRoutines();
            session.Wait(1);
            selection.ShowDeveloperCanvas();
            KillPoints::Arm(game->data.Root(), killAfterStep);
            Play(session, "tap @clear-preferences");
            Say(fmt::format("steps {}", KillPoints::StepsTaken()));
            Say("story " + ReplaceAll(Trim(KillPoints::Story()), "\n", ", "));
        });
        return std::pair(std::move(game), outcome);
    };
    const auto tell = [](Session& session) {
        session.Until([] { return SceneTakesInput("MainMenu") || SceneTakesInput("GameScene"); }, 30, "start-up");
        session.Wait(3); // for a new player's grant
        Say("found " + Balances());
    };
    const Installation intact, newcomer;
    intact.CopyDataOf(veteran);
    const std::string career = Told(intact.Launch(tell).output, "found");
    const std::string fresh = Told(newcomer.Launch(tell).output, "found");
    ASSERT_NE(career, fresh);
    const auto [reference, done] = reset(0);
    ASSERT_THAT(done, EndedWell());
    ASSERT_EQ(Told(reference->Launch(tell).output, "found"), fresh);
    const int steps = ParseInt(Told(done.output, "steps")).value_or(0);
    ASSERT_GT(steps, 0) << done.output;
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(fmt::format("killed after step {} of: {}", step, Told(done.output, "story")));
        const auto [game, killed] = reset(step);
        ASSERT_EQ(killed.exitCode, 128 + SIGKILL) << killed.output;
        const Outcome next = game->Launch(tell);
        ASSERT_THAT(next, EndedWell());
        EXPECT_THAT(Told(next.output, "found"), testing::AnyOf(career, fresh));
    }
    Say(fmt::format("{} kills, after each step of: {}; each next launch found {} or {}", steps,
                    Told(done.output, "story"), career, fresh));
}

// What the game leaves of a save at its quit, and what it finds at the next launch.
// Every file that it writes must reach the disk unless it is told that it may complain.
std::pair<std::string, std::string> SaveAtQuitAndAtRelaunch(const Installation& game, bool mayComplain) {
    const auto said = [mayComplain](const Outcome& launch, std::string_view word) {
        EXPECT_THAT(launch, EndedWell());
        EXPECT_THAT(launch.output, testing::Not(testing::AnyOf(HasSubstr("not being saved"), HasSubstr("not be stored"),
                                                               HasSubstr("Exception"))));
        if (!mayComplain) {
            EXPECT_THAT(launch.output, testing::Not(HasSubstr("Cannot")));
        }
        const std::size_t start = launch.output.find(word);
        return start == std::string::npos ? "" : launch.output.substr(start, launch.output.find('\n', start) - start);
    };
    const Outcome played = game.Launch([](Session& session) {
        SpendAndEarn(session);
        Say("saved " + SaveDigest());
    });
    const Outcome found = game.Launch([](Session& session) {
        session.Launch();
        Say("saved " + SaveDigest());
    });
    return {said(played, "saved "), said(found, "saved ")};
}

// A directory, a link or litter where the game puts a temporary file, or where its files belong.
TEST(Storage, ADamagedDataFolderStillKeepsProgress) {
    // In place of the room that each temporary keeps.
    const auto blockTemporaries = [](const Folder& data, const std::function<void(const std::string&)>& block) {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(data.Root()))
            if (const std::string name = entry.path().filename(); entry.is_regular_file() && !name.ends_with(".tmp"))
                files.push_back(name);
        for (const std::string& file : files) {
            data.Remove(file + ".tmp");
            block(file + ".tmp");
        }
    };
    const struct {
        std::string_view damage;
        std::function<void(const Folder&)> make;
        bool isReported = false;
    } folders[] = {
        {"directory trees in the way of the temporaries",
         [&](const Folder& data) {
             blockTemporaries(data, [&](const auto& name) { data.Write(name + "/a/b", "x"); });
         }},
        {"links in the way of the temporaries",
         [&](const Folder& data) {
             data.Write("elsewhere/x", "x");
             blockTemporaries(data, [&](const auto& name) {
                 std::filesystem::create_directory_symlink(data.PathOf("elsewhere"), data.PathOf(name));
             });
         }},
        {"a directory where the good copy of the preferences belongs",
         [](const Folder& data) {
             data.Remove("preferences.backup.json");
             data.Write("preferences.backup.json/x", "x");
         },
         true},
        {"a directory where the preferences belong",
         [](const Folder& data) {
             data.Remove("preferences.json");
             data.Write("preferences.json/x", "x");
         },
         true},
        {"a directory where the run's snapshot belongs",
         [](const Folder& data) {
             data.Remove("gameRunCache.json");
             data.Write("gameRunCache.json/x", "x");
         },
         true},
    };
    for (const auto& [damage, make, isReported] : folders) {
        SCOPED_TRACE(damage);
        const Installation game;
        game.PlayIn();
        const std::string before = SaveDigest(PreferenceStore(game.data));
        make(game.data);
        const auto [atQuit, atRelaunch] = SaveAtQuitAndAtRelaunch(game, isReported);
        EXPECT_NE(atQuit, "saved " + before);
        EXPECT_EQ(atRelaunch, atQuit);
    }
}

// A huge file, or a link to a device that never ends, where the game keeps its own: the save, the stored run, the
// device's id. Each is refused before it is read, and the good copy of the save takes its place.
TEST(Storage, AHugeOrEndlessFileIsRefusedUnread) {
    const auto launch = [](const Installation& game) {
        const Outcome outcome = game.Launch([](Session& session) {
            session.Launch();
            Say("saved " + SaveDigest()); // before the menu clears a notice of an unlock
            session.Until([] { return CanTap("No") || SceneTakesInput("MainMenu"); }, 20, "start-up");
            const std::string status = Folder("/proc/self").Read("status");
            Say(fmt::format("peak {}", ParseInt(Split(status.substr(status.find("VmHWM:") + 6), 'k')[0]).value()));
        });
        EXPECT_THAT(outcome, EndedWell());
        const std::vector<std::string> lines = Split(outcome.output, '\n');
        const auto said = [&lines](std::string_view word) {
            const auto line = std::ranges::find_if(lines, [&](const std::string& l) { return l.starts_with(word); });
            return line == lines.end() ? "" : line->substr(word.size());
        };
        return std::tuple(outcome.output, ParseInt(said("peak ")).value(), said("saved ")); // kB
    };
    const Installation game;
    game.PlayIn();
    const auto [_, plainPeak, save] = launch(game);

    game.data.Remove("preferences.json");
    game.data.Write("preferences.json", "");
    std::filesystem::resize_file(game.data.PathOf("preferences.json"), 3ull << 30); // sparse: takes no room
    for (const auto& [file, device] : {std::pair("gameRunCache.json", "/dev/zero"), {"device-id", "/dev/urandom"}}) {
        game.data.Remove(file);
        std::filesystem::create_symlink(device, game.data.PathOf(file));
    }
    const auto [output, peak, saveFound] = launch(game);
    EXPECT_EQ(saveFound, save);
    EXPECT_LT(peak, plainPeak + 64 * 1024) << "kB";
    EXPECT_THAT(output, HasSubstr("preferences.json: it holds more than"));
    EXPECT_THAT(output, HasSubstr("gameRunCache.json: it is not a regular file"));
    EXPECT_THAT(output, testing::Not(HasSubstr("Exception")));
}

// A full disk cuts writes short, and a crash can leave a line cut short. Whoever reads a journal finds whole lines,
// but for that one.
TEST(Storage, JournalsKeepWholeLinesThroughAFullDisk) {
    const Installation game;
    constexpr std::string_view CutShort = R"({"event": "sng_5min_comp)";
    game.data.Write("attribution.jsonl", CutShort);
    EXPECT_THAT(game.Launch([](Session& session) {
        session.SetDisk(DiskCondition::Full);
        session.Launch();
        session.Wait(3);
    }),
                EndedWell());
    game.PlayIn();

    int journals = 0;
    for (const auto& entry : std::filesystem::directory_iterator(game.data.Root())) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(".jsonl"))
            continue;
        ++journals;
        for (const std::string& line : Split(Trim(game.data.Read(name)), '\n'))
            if (line != CutShort) {
                EXPECT_NO_THROW(Json::Parse(line)) << name << ": " << line;
            }
    }
    EXPECT_GE(journals, 4);
}

// A launch on a full disk, where the copy of the game database and the companion's lines cannot be written, leaves no
// temporary behind but the room that the player's own files keep, launch after launch.
TEST(Storage, AFullDiskLeavesNoTemporaryThatKeepsNoRoom) {
    const TemporaryFolder scratch;
    scratch.Write("script", "until scene GameScene\nbot 5\nfocus off\nfocus on\nrelaunch\n"
                            "disk full\nuntil text \"Resume?\"\npress \"Yes\"\nuntil scene GameScene\nbot 5\n"
                            "relaunch\ndisk full\nuntil text \"Resume?\"");
    const Outcome outcome = Child([&] {
                                setenv("CINDERVALE_DATA_DIR", scratch.PathOf("data").c_str(), 1);
                                execl(PLAYTEST_PROGRAM, "playtest", scratch.PathOf("script").c_str(), nullptr);
                                throw std::runtime_error("Cannot start " PLAYTEST_PROGRAM);
                            }).Finish();
    ASSERT_THAT(outcome, EndedWell());
    ASSERT_THAT(outcome.output, HasSubstr("cindervale.json.tmp: File too large"));
    const std::vector<std::string> keepingRoom = {"preferences.json.tmp", "preferences.backup.json.tmp",
                                                  "gameRunCache.json.tmp"};
    for (const auto& entry : std::filesystem::directory_iterator(scratch.PathOf("data")))
        if (const std::string name = entry.path().filename(); name.ends_with(".tmp")) {
            EXPECT_THAT(keepingRoom, testing::Contains(name));
            EXPECT_GT(entry.file_size(), 0u) << name;
        }
}

void ExpectReportAndNoLoss(const Installation::Player& play, std::string_view cause) {
    const Installation game;
    game.PlayIn();
    const std::string before = game.data.Read("preferences.json");
    const Outcome outcome = game.Launch(play);
    SetDisk(game.data.Root(), DiskCondition::Fine);

    EXPECT_THAT(outcome, EndedWell());
    EXPECT_THAT(outcome.output, testing::ContainsRegex(fmt::format("are not being saved[^\n]*{}", cause)));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("Exception")));
    EXPECT_EQ(game.data.Read("preferences.json"), before);
    EXPECT_EQ(game.data.Read("preferences.backup.json"), before);
}

TEST(Storage, AFullDiskIsReportedAndLosesNothing) {
    ExpectReportAndNoLoss(
        [](Session& session) {
            session.SetDisk(DiskCondition::Full);
            SpendAndEarn(session);
            session.Quit();
        },
        "File too large");
}

TEST(Storage, AReadOnlyFolderIsReportedAndLosesNothing) {
    ExpectReportAndNoLoss(
        [](Session& session) {
            session.SetDisk(DiskCondition::ReadOnly);
            SpendAndEarn(session);
        },
        "Permission denied");
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// A disk that is mounted late, or a link that leads to it once it is: the game that started without it writes nothing
// of what it played over the career that the disk holds. It saves where it started, or, with nowhere then, nowhere.
TEST(Storage, OnlyTheFolderFoundAtLaunchIsWritten) {
    namespace fs = std::filesystem;
    const Installation veteran;
    veteran.PlayIn();
    const std::string career = veteran.data.Read("preferences.json");
    const TemporaryFolder disk;
    const Folder cameLater(disk.PathOf("cindervale"));
    const struct {
        std::string_view what;
        std::function<void(const Installation&game)> before, meanwhile;
        const Folder& career;
        bool isSaved;
    } cases[] = {
        {"a link to a disk that comes later",
         [&](const Installation& game) { fs::create_symlink(cameLater.Root(), game.data.Root()); },
         [&](const Installation& game) {
             fs::create_directory(cameLater.Root());
             game.CopyDataOf(veteran);
         },
         cameLater, false},
        {"a disk mounted over the folder later", [](const Installation&) {},
         [&](const Installation& game) {
             if (mount(veteran.data.Root().c_str(), game.data.Root().c_str(), nullptr, MS_BIND, nullptr) != 0)
                 throw std::runtime_error(fmt::format("cannot mount: {}", std::strerror(errno)));
         },
         veteran.data, true},
    };
    for (const auto& [what, before, meanwhile, kept, isSaved] : cases) {
        SCOPED_TRACE(what);
        const Installation game;
        before(game);
        const Outcome outcome = game.Launch([&](Session& session) {
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                throw std::runtime_error(fmt::format("cannot mount: {}", std::strerror(errno)));
            session.Launch();
            meanwhile(game);
            BuyAndEarn(session);
            Say("played " + Balances());
        });
        ASSERT_THAT(outcome, EndedWell());
        EXPECT_EQ(kept.Read("preferences.json"), career);
        EXPECT_EQ(kept.Read("preferences.backup.json"), career);
        EXPECT_EQ(Contains(outcome.output, "not being saved"), !isSaved) << outcome.output;
        if (!isSaved)
            continue;
        const Outcome next = game.Launch([](Session& session) {
            session.Launch();
            Say("played " + Balances());
        });
        EXPECT_EQ(Told(next.output, "played"), Told(outcome.output, "played"));
    }
}

// A disk that fills up while the game runs still takes each save that does not outgrow the one before by much: the
// room for it was kept beforehand.
TEST(Storage, ARealFullDiskStillTakesTheNextSave) {
    const Installation veteran, game;
    veteran.PlayIn();
    std::filesystem::create_directories(game.data.Root());
    const Outcome outcome = game.Launch([&](Session& session) {
        const SmallDisk disk(game.data.Root(), 8 << 20);
        if (!disk.Failure().empty()) {
            Say("skipped: " + disk.Failure());
            return;
        }
        game.CopyDataOf(veteran);
        session.Launch();
        session.Wait(2);
        Services::Get<CurrencyService>().AddCurrencyAmount(CurrencyIds::SoftCurrency, 1, /*forceSave=*/true);
        disk.Fill();
        BuyAndEarn(session);
        Say("played " + Balances());
        Say("made " + SaveDigest());
        session.Quit();
        Say("kept " + SaveDigest(PreferenceStore(game.data)));
    });
    if (Contains(outcome.output, "skipped: "))
        GTEST_SKIP() << Told(outcome.output, "skipped:");
    ASSERT_THAT(outcome, EndedWell());
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("not being saved")));
    EXPECT_EQ(Told(outcome.output, "kept"), Told(outcome.output, "made")) << outcome.output;
}

int Kills() {
    return PlayerManager::Instance()->EnemiesKilledTotal().Value();
}

// Runs in play while the disk fills up to its last block. A career that has stored a run before keeps room for the
// next one, which each store of a new run leaves again for the one after it, the first store included, and which a
// settled run hands back: so every store of run after run reaches the disk, and the next launch resumes each run as
// it was at the close. A career that never stored a run has no room for one: the player is told in the run that it
// is not stored, and the next launch offers none.
TEST(Storage, RunsInPlayOnADiskThatFillsUpAreStoredOrTheReasonIsShown) {
    const Installation veteran;
    veteran.PlayIn();
    const struct {
        std::string_view career;
        bool hasStoredARun;
    } cases[] = {{"a career that has stored a run", true}, {"a career that never stored a run", false}};
    for (const auto& [career, hasStoredARun] : cases) {
        SCOPED_TRACE(career);
        const Installation game;
        std::filesystem::create_directories(game.data.Root());
        Child child([&] {
            const SmallDisk disk(game.data.Root(), 8 << 20);
            if (!disk.Failure().empty())
                return Say("skipped: " + disk.Failure());
            game.CopyDataOf(veteran);
            if (!hasStoredARun)
                for (const char* file : {"gameRunCache.json", "gameRunCache.json.tmp"})
                    game.data.Remove(file);
            // Says "resumed<run> N" with the kills of the run offered at the start, then plays a new run on a full
            // disk, saying "stored" at each of its two stores and "closed<run> N" as it closes the game.
            const auto launch = [&](int run) {
                return game.Launch([&](Session& session) {
                    session.Launch();
                    session.Until([] { return CanTap("No") || SceneTakesInput("MainMenu"); }, 20, "start-up");
                    if (CanTap("Yes")) {
                        Play(session, "press \"Yes\"\nuntil scene GameScene\nwait 1");
                        Say(fmt::format("resumed{} {}", run, Kills()));
                        Play(session, "press @leave\nuntil scene MainMenu"); // it opens paused
                    } else {
                        Say(fmt::format("resumed{} none", run));
                    }
                    for (session.Wait(2); CanTap("@continue"); session.Wait(2))
                        Play(session, "press @continue");
                    Play(session, "press @tab-stages\npress @play\nuntil scene GameScene\nbot 2");
                    disk.Fill();
                    for (int store = 0; store < 2; ++store) {
                        Play(session, "bot 10\nfocus off\nfocus on\nwait 0.5");
                        Say(fmt::format("stored {}", IsTextVisible("Run not saved") ? "told" : "untold"));
                    }
                    Play(session, "bot 10");
                    Say(fmt::format("closed{} {}", run + 1, Kills()));
                    session.Close();
                });
            };
            for (int run = 0; run < 3; ++run)
                fmt::print("{}", launch(run).output);
        });
        const Outcome outcome = child.Finish();
        if (Contains(outcome.output, "skipped: "))
            GTEST_SKIP() << Told(outcome.output, "skipped:");
        ASSERT_THAT(outcome, EndedWell());
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr("not being saved"))) << outcome.output;
        EXPECT_EQ(Contains(outcome.output, "The run could not be stored"), !hasStoredARun) << outcome.output;
        for (const std::string& line : Split(outcome.output, '\n'))
            if (line.starts_with("stored ")) {
                EXPECT_EQ(line, hasStoredARun ? "stored untold" : "stored told");
            }
        for (const int run : {1, 2}) {
            EXPECT_EQ(Told(outcome.output, fmt::format("resumed{}", run)),
                      hasStoredARun ? Told(outcome.output, fmt::format("closed{}", run)) : "none")
                << outcome.output;
        }
    }
}

// Where the data folder cannot be made at launch, as under a home that is read-only, nothing is saved in that launch
// whatever the player does: the notice says so, and asks for no room.
TEST(Storage, ALaunchWithoutItsDataFolderSaysThatNothingIsSaved) {
    namespace fs = std::filesystem;
    const Installation game;
    const fs::path home = fs::path(game.data.Root()).parent_path();
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec);
    const Outcome outcome = game.Launch([](Session& session) {
        SetPrivileges(false);
        session.Launch();
        BuyAndEarn(session);
        Say(fmt::format("told {}", ToJsonText(VisibleTexts())));
    });
    fs::permissions(home, fs::perms::owner_all);
    ASSERT_THAT(outcome, EndedWell());
    EXPECT_THAT(Told(outcome.output, "told"), HasSubstr("nothing is saved in this launch"));
    EXPECT_THAT(Told(outcome.output, "told"), testing::Not(HasSubstr("Free some room")));
    EXPECT_FALSE(fs::exists(game.data.Root()));
}

// Saves that the player keeps in a synced folder, through links from the data folder, are saved there.
TEST(Storage, ASaveThatIsALinkIsSavedWhereItLeads) {
    namespace fs = std::filesystem;
    const Installation game;
    game.PlayIn();
    const TemporaryFolder synced;
    const std::string before = SaveDigest(PreferenceStore(game.data));
    for (const char* file : {"preferences.json", "preferences.backup.json"}) {
        fs::rename(game.data.PathOf(file), synced.PathOf(file));
        fs::create_symlink(synced.PathOf(file), game.data.PathOf(file));
    }
    const Outcome outcome = game.Launch([](Session& session) {
        session.Launch();
        BuyAndEarn(session);
        Say("made " + SaveDigest());
    });
    ASSERT_THAT(outcome, EndedWell());
    EXPECT_NE(Told(outcome.output, "made"), before);
    EXPECT_EQ(SaveDigest(PreferenceStore(synced)), Told(outcome.output, "made"));
    for (const char* file : {"preferences.json", "preferences.backup.json"})
        EXPECT_TRUE(fs::is_symlink(game.data.PathOf(file))) << file;
}

} // namespace
} // namespace Testing
