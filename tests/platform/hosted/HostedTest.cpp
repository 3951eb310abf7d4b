/*
 * The parts that reach outside the game are tested here: the back end, remote values, the journal,
 * the device's id and browser, and the lock on the data folder. Servers run on this machine, and
 * files lie in temporary folders, so the tests can stall an answer or put a pipe in a file's
 * place. A new Device stands for a new launch, since it has to find its id in the data folder
 * again. Failing reads come from a replacement for the C library's read at the end, which
 * FailingReads switches on through static fields.
 */
#include <atomic>
#include <dlfcn.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

#include "platform/base/Text.h"
#include "platform/hosted/Backend.h"
#include "platform/hosted/DataFolderLock.h"
#include "platform/hosted/Device.h"
#include "platform/hosted/Journal.h"
#include "platform/hosted/RemoteConfigClient.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/OutsideWorldTest.h"
#include "support/Patience.h"

namespace Platform {
namespace {

// While it lives, reading the file at that path fails with the error, as a failing disk or a lost mount does for a
// moment. Unlike permissions, this also holds for root.
class FailingReads {
public:
    // The path is set before the error, because a read on another thread looks at the path as soon
    // as it sees an error. It must be absolute and free of links, as it is compared with what the
    // kernel reports for an open file.
    FailingReads(std::string path, int error) {
        failingPath = std::move(path);
        failure = error;
    }
    // The end of a copy would switch the failure off while the first still lives.
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
    ~FailingReads() { failure = 0; }

    // Shared by the whole process, so only one failure can be in force at a time.
    static inline std::string failingPath;
    static inline std::atomic<int> failure = 0;
};

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using HostedTest = OutsideWorldTest;

TEST_F(HostedTest, AFolderAndAWebServerAreTheSameBackEnd) {
    const TemporaryFolder hosted;
    hosted.Write("Data/two words.json", "[1, 2]");
    hosted.Write("Data/nothing.json", "null\n");
    const Testing::LoopbackServer server(Testing::LoopbackServer::ServeFolder(hosted.Root()));

    // The folder comes first: had its write landed in the hosted files, the server's round would
    // find /Data/new before writing it.
    for (const std::string& location : {hosted.Root(), server.Url() + "/"}) {
        SCOPED_TRACE(location);
        Backend backend(location);
        EXPECT_EQ(Await(backend.Read("/Data/two words")), "[1, 2]");
        // A stored null and a missing file read alike.
        EXPECT_EQ(Await(backend.Read("/Data/nothing")), std::nullopt);
        EXPECT_EQ(Await(backend.Read("/Data/new")), std::nullopt);

        Await(backend.Write("/Data/new", "{}"));
        EXPECT_EQ(Await(backend.Read("/Data/new")), "{}");
        // A write through the server reaches the hosted folder, whereas one through the folder's
        // own back end leaves that folder as it was.
        EXPECT_EQ(hosted.Exists("Data/new.json"), location != hosted.Root());

        // These would climb out of the folder, add a query or fragment, hide dots behind escapes,
        // name nothing or name another host. They are refused for a folder too, where some would
        // do no harm, so that both kinds accept the same paths.
        for (const char* path : {"/Data/../secret", "/Data/a?b=", "/Data/a#", "/Data/%2e%2e", "/Data/", "//host/a"}) {
            EXPECT_THROW(Await(backend.Read(path)), std::invalid_argument) << path;
            EXPECT_THROW(Await(backend.Write(path, "{}")), std::invalid_argument) << path;
        }

        EXPECT_TRUE(Await(backend.SignInAnonymously()));
        Http::Get().SetReachable(false);
        EXPECT_THROW(Await(backend.Read("/Data/new")), std::runtime_error);
        // Signing in reports an unreachable network by an empty result, where a read throws.
        EXPECT_EQ(Await(backend.SignInAnonymously()), std::nullopt);
        // The switch belongs to the shared Http, so it must be back on for the next round.
        Http::Get().SetReachable(true);
    }
}

TEST_F(HostedTest, AServerIsSilentFromATimeOutUntilItAnswersAgain) {
    std::atomic<bool> answers = false;
    const Testing::LoopbackServer server(
        [&answers](const auto&) { return Testing::LoopbackServer::Response{.Status = 404, .Stalls = !answers}; });
    // Time-outs that a loaded machine's answer meets.
    Backend backend(server.Url(), /*timeoutSeconds=*/5, /*silentTimeoutSeconds=*/5);
    EXPECT_FALSE(backend.IsSilent());
    // The second request starts while the server already counts as silent, and its failure must
    // not clear that.
    for (const char* node : {"first", "second"}) {
        EXPECT_THROW(Await(backend.Read(node)), std::runtime_error);
        EXPECT_TRUE(backend.IsSilent());
    }
    answers = true;
    // Even a 404 is an answer: it means that nothing is stored there, and it ends the silence.
    EXPECT_EQ(Await(backend.Read("third")), std::nullopt);
    EXPECT_FALSE(backend.IsSilent());
    EXPECT_FALSE(backend.IsWaiting());
}

// A link that was dead once and is slow now: the caller still gets the short time-out, and the request goes on.
TEST_F(HostedTest, AServerThatAnswersSlowerThanTheShortTimeOutIsHeardAgain) {
    std::atomic<int> requests = 0;
    const Testing::LoopbackServer server([&requests](const auto&) {
        // Only the first request gets no answer; later ones take 0.5 s, longer than the short
        // time-out of 0.25 s and well within the long one.
        return Testing::LoopbackServer::Response{.Body = "{}", .Stalls = ++requests == 1, .DelaySeconds = 0.5f};
    });
    Backend backend(server.Url(), /*timeoutSeconds=*/5, /*silentTimeoutSeconds=*/0.25f);
    EXPECT_THROW(Await(backend.Read("first")), std::runtime_error);
    EXPECT_THROW(Await(backend.Read("second")), std::runtime_error);
    EXPECT_TRUE(backend.IsSilent());
    // Nobody waits any more, although the second request is still under way.
    EXPECT_FALSE(backend.IsWaiting());

    // The late answer to the second request ends the silence without a new request, so the next
    // two get the long time-out again.
    EXPECT_TRUE(RunUntilOnline([&backend] { return !backend.IsSilent(); }));
    EXPECT_EQ(Await(backend.Read("third")), "{}");
    EXPECT_EQ(Await(backend.Read("fourth")), "{}");
    // One for each read: nothing was sent twice to find out whether the server was back.
    EXPECT_EQ(requests, 4);
}

TEST_F(HostedTest, RemoteValuesCountOnceActivatedAndOutlastABadFetch) {
    RemoteConfigClient& config = RemoteConfigClient::Get();
    config.defaults = {{"text", "default"}};
    Await(Backend::Get().Write("remote-config", R"({"text": "hello", "record": {"a": [1, true]}})"));

    Await(config.Fetch(0));
    // A fetch alone changes nothing; the new values count from Activate on.
    EXPECT_EQ(config.GetValue("text"), "default");
    EXPECT_TRUE(config.Activate());

    Await(Backend::Get().Write("remote-config", R"({"text": "cut o)"));
    // The text breaks off inside a string. Parsing fails before anything is replaced, so the
    // values from the first fetch stay.
    EXPECT_THROW(Await(config.FetchAndActivate()), JsonError);
    EXPECT_EQ(config.GetValue("text"), "hello");
    // An object comes back as JSON text without the spaces it was written with.
    EXPECT_EQ(config.GetValue("record"), R"({"a":[1,true]})");
}

TEST_F(HostedTest, AJournalKeepsItsLatestLinesWithinItsCap) {
    Journal journal("events", /*capacity=*/1000);
    // 501 lines of up to 15 bytes make some 7 KB, enough to fill the journal several times.
    for (int i = 0; i <= 500; ++i)
        journal.Write(Json().Set("number", i));

    // The older file goes first to keep the lines in order. The current one may be missing if the
    // last line has just filled it.
    const std::string kept = dataFolder.Read("events.old.jsonl") + dataFolder.ReadIfExists("events.jsonl").value_or("");
    // Two files of about 1000 bytes each, with some room for the line that crosses the cap.
    EXPECT_LT(kept.size(), 2100u);
    EXPECT_EQ(Json::Parse(Split(Trim(kept), '\n').back())["number"].AsNumber(), 500);
}

TEST_F(HostedTest, TheDeviceKeepsItsIdAndOpensWebAddressesOnly) {
    Device& device = Device::Get();
    const std::string id = device.UniqueId();
    EXPECT_EQ(Device().UniqueId(), id);

    // Blanks around an address are trimmed, and spaces in its path or query are escaped, but a
    // space in the host makes it malformed. A line break inside is refused rather than removed.
    const struct {
        const char* address;
        const char* opened; // or why not
    } cases[] = {
        {"https://host.invalid/a", "https://host.invalid/a"},
        {" \thttps://store.invalid/cindervale\n", "https://store.invalid/cindervale"},
        {"https://store.invalid/app id?from=the game", "https://store.invalid/app%20id?from=the%20game"},
        {"file:///etc/passwd", "only http and https addresses are opened"},
        {"--help", "only http and https addresses are opened"},
        {"javascript:alert(1)", "only http and https addresses are opened"},
        {"http://a b", "it is no well-formed address: "},
        {"https://host.invalid:http/", "it is no well-formed address: "},
        {"https://host.invalid/a\nb", "it holds a control character"},
        {"  ", "the address is empty"},
    };
    std::vector<std::string> opened;
    for (const auto& example : cases) {
        // Emptied each time, so that a refusal must log exactly one error of its own.
        console.errors.clear();
        if (device.OpenUrl(example.address))
            opened.push_back(example.opened);
        else
            EXPECT_THAT(console.errors, ElementsAre(HasSubstr(example.opened))) << example.address;
    }
    EXPECT_EQ(device.OpenedUrls(), opened);
    // A good address that was refused could pass above if the error quoted it; the count rules
    // that out.
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(HostedTest, ADirectoryWhereTheIdBelongsGivesWayToIt) {
    dataFolder.Write("device-id/left/behind", "x");
    const std::string id = Device().UniqueId();
    EXPECT_EQ(Device().UniqueId(), id); // the next launch
    EXPECT_EQ(Trim(dataFolder.Read("device-id")), id);
    // Just one warning, so the second launch found a proper file.
    EXPECT_THAT(console.warnings, ElementsAre(HasSubstr("Removed the directory " + dataFolder.PathOf("device-id"))));
}

// A read that fails for a moment leaves the id as it was; a file that is refused, or holds no id, gives way to one.
TEST_F(HostedTest, TheIdOutlivesAReadThatFails) {
    const std::string id = Device().UniqueId();
    {
        // The block ends the failure before the next launch reads the file.
        const FailingReads failing(dataFolder.PathOf("device-id"), EIO);
        // The launch gets an id for itself but must not write it down, or the device would lose
        // its old one to a passing fault.
        EXPECT_NE(Device().UniqueId(), id);
    }
    EXPECT_EQ(Device().UniqueId(), id); // the next launch
    EXPECT_THAT(console.warnings, ElementsAre(HasSubstr("Input/output error. This launch goes by an id of its own")));

    // The second Device shows that the new id was stored, not merely made up for one launch.
    const auto isReplaced = [&id] {
        const std::string replaced = Device().UniqueId();
        return replaced != id && Device().UniqueId() == replaced;
    };
    // The name must be free, as mkfifo does not replace a file. Opening a pipe that has no writer
    // would normally block, so the device has to notice it before reading.
    dataFolder.Remove("device-id");
    mkfifo(dataFolder.PathOf("device-id").c_str(), 0644);
    EXPECT_TRUE(isReplaced()) << "a pipe";
    for (const std::string& notAnId : {std::string(5000, 'a'), std::string("not an id")}) {
        dataFolder.Write("device-id", notAnId);
        EXPECT_TRUE(isReplaced()) << notAnId.substr(0, 20);
    }
}

// The id is read from the data folder held since launch, whatever is linked over its path later: a pipe there gives
// way to an id, though none stands in the way where the path leads now.
TEST_F(HostedTest, TheIdIsReadFromTheFolderHeldSinceLaunch) {
    namespace fs = std::filesystem;
    const TemporaryFolder scratch;
    fs::create_directories(scratch.PathOf("first"));
    fs::create_directories(scratch.PathOf("second"));
    mkfifo(scratch.PathOf("first/device-id").c_str(), 0644);
    fs::create_symlink(scratch.PathOf("first"), scratch.PathOf("data"));
    // Called while the link still leads to the first folder; the link is turned to the second only
    // afterwards.
    Files::Locate(scratch.PathOf("data"), Files::Content().Root());
    fs::remove(scratch.PathOf("data"));
    fs::create_symlink(scratch.PathOf("second"), scratch.PathOf("data"));

    const std::string id = Device().UniqueId();
    EXPECT_EQ(Device().UniqueId(), id); // the next launch
    // Both the check for a pipe and the new file must go by the held folder. Going by the path
    // would find nothing in the second folder and put the id there.
    EXPECT_EQ(Trim(scratch.Read("first/device-id")), id);
    EXPECT_FALSE(scratch.Exists("second/device-id"));
}

// The engine holds its data folder; see tests/robustness for two processes.
TEST_F(HostedTest, ADataFolderIsHeldByOneGameAtATime) {
    // The lock also refuses a second holder within the same process, which is what lets one test
    // program check it.
    EXPECT_THROW(DataFolderLock{Files::Data()}, DataFolderInUse);
    const TemporaryFolder other;
    // Neither folder in this path exists yet; taking the lock makes them.
    const Folder inside(other.PathOf("made/now"));
    std::optional<DataFolderLock> held(std::in_place, inside);
    EXPECT_TRUE(inside.Exists(DataFolderLock::FileName));
    EXPECT_THROW(DataFolderLock{inside}, DataFolderInUse);
    // Letting go is enough: the lock file may stay behind without blocking the next holder.
    held.reset();
    EXPECT_NO_THROW(DataFolderLock{inside});
    EXPECT_TRUE(console.warnings.empty());
}

// A copy that is still ending as the next one starts, as with a relaunch right after a kill, gives way to it.
TEST_F(HostedTest, ALockLetGoOfAMomentLaterIsTaken) {
    const TemporaryFolder other;
    const Folder folder(other.Root());
    std::optional<DataFolderLock> ending(std::in_place, folder);
    // The thread is declared after the lock, so it is joined before the lock's own end, and the
    // two never touch it at once.
    std::jthread letGo([&ending] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ending.reset();
    });
    // The constructor has to keep trying for more than the 300 ms until the other lock goes.
    EXPECT_NO_THROW(DataFolderLock{folder});
}

TEST_F(HostedTest, TheBrowserIsStartedWithoutTheKeys) {
    const TemporaryFolder programs;
    const std::string seen = programs.PathOf("seen");
    // Stands in for the desktop's launcher and notes its environment, then its first argument. The
    // rename at the end keeps the test from reading half a file.
    programs.Write("xdg-open",
                   fmt::format("#!/bin/sh\nenv > {0}.part; echo \"$1\" >> {0}.part; mv {0}.part {0}\n", seen));
    std::filesystem::permissions(programs.PathOf("xdg-open"), std::filesystem::perms::owner_all);
    // The old path stays behind the new folder, since the script itself needs env and mv.
    const std::string oldPath = std::getenv("PATH"), path = programs.Root() + ":" + oldPath;
    const std::pair<const char*, const char*> variables[] = {{"PATH", path.c_str()},
                                                             {"DISPLAY", ":7"},
                                                             {"CINDERVALE_CHAT_TOKEN", "chat-key"},
                                                             {"CINDERVALE_SPEECH_KEY", "speech-key"},
                                                             {"CINDERVALE_REPOSITORY_TOKEN", "repository-key"},
                                                             {"SOME_API_KEY", "other-key"}};
    for (const auto& [name, value] : variables)
        setenv(name, value, /*overwrite=*/1);

    Device& device = Device::Get();
    // Without this the test would not count on a launcher being started.
    device.hasBrowser = true;
    EXPECT_TRUE(device.OpenUrl("https://host.invalid/page?a=1&b=$HOME"));
    ASSERT_TRUE(Testing::WaitUntil("the launcher to run", [&] { return programs.Exists("seen"); }));

    const std::string environment = programs.Read("seen");
    EXPECT_THAT(environment, HasSubstr("DISPLAY=:7\n"));
    EXPECT_THAT(environment, HasSubstr("PATH=" + path));
    // The address arrives as one argument with & and $HOME untouched, so no shell has read it on
    // the way.
    EXPECT_THAT(environment, testing::EndsWith("\nhttps://host.invalid/page?a=1&b=$HOME\n"));
    // Neither the values nor the game's own variable names may get through; the last key shows
    // that a foreign variable is held back as well.
    for (const char* key : {"chat-key", "speech-key", "repository-key", "other-key", "CINDERVALE"})
        EXPECT_THAT(environment, Not(HasSubstr(key)));
    for (const auto& [name, value] : variables)
        unsetenv(name);
    // Comes after the loop, which has removed PATH along with the others.
    setenv("PATH", oldPath.c_str(), /*overwrite=*/1);
}

} // namespace
} // namespace Platform

// The test program's calls reach this before the C library's.
extern "C" ssize_t read(int file, void* bytes, size_t size) {
    using Platform::FailingReads;
    // The next definition after this one, which is the C library's. Calling read by name here
    // would call this function again without end.
    static auto* const real = reinterpret_cast<ssize_t (*)(int, void*, size_t)>(dlsym(RTLD_NEXT, "read"));
    // Checked first, so that ordinary reads cost one atomic load and do not look at the path.
    if (const int failure = FailingReads::failure.load(); failure != 0) {
        std::error_code ignored;
        // The link under /proc gives the path of an open file however it was opened. The overload
        // with an error code returns an empty path on failure, which matches nothing, instead of
        // throwing out of a C function.
        if (std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", file), ignored) ==
            FailingReads::failingPath) {
            // Set last, because the lookup before it may change errno.
            errno = failure;
            return -1;
        }
    }
    return real(file, bytes, size);
}
