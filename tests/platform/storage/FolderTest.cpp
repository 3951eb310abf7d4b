#include "platform/storage/Folder.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/FullDisk.h"

namespace Platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Folder, NamesCannotLeaveIt) {
    const TemporaryFolder root;
    const Folder inner(root.PathOf("inner"));
    for (const std::string& name :
         {std::string("../out"), {"/etc/passwd"}, {"a/../../out"}, {"a\\b"}, {""}, {"a\0b", 3}})
        EXPECT_THAT([&] { inner.Write(name, "x"); }, ThrowsMessage<FileError>(HasSubstr("unsafe"))) << name;

    inner.Write("deep/er/file-1.json", "x");
    EXPECT_EQ(root.Read("inner/deep/er/file-1.json"), "x");
}

TEST(Folder, AFailedWriteIsReportedAndLeavesTheOldContent) {
    const TemporaryFolder folder;
    folder.Write("save", "old");
    const std::uintmax_t room = std::filesystem::file_size(folder.PathOf("save.tmp"));
    {
        const Testing::FullDisk full;
        EXPECT_THROW(folder.Write("save", "new and longer"), FileError);
    }
    EXPECT_EQ(folder.Read("save"), "old");
    // What stays is the room kept for the next version, and no more.
    EXPECT_EQ(std::filesystem::file_size(folder.PathOf("save.tmp")), room);
}

// A folder on a real disk of a few pages of its own, where one can be mounted.
struct SmallDiskFolder {
    TemporaryFolder scratch;
    Testing::SmallDisk disk{scratch.Root(), 64 << 10};
    Folder folder{scratch.Root()};
};

// A disk that fills up between two saves still takes the next one, as long as it fits the room kept for it.
TEST(Folder, AFullDiskTakesEachVersionThatFitsTheRoomKeptForIt) {
    const SmallDiskFolder small;
    if (!small.disk.Failure().empty())
        GTEST_SKIP() << small.disk.Failure();
    const auto& [scratch, disk, folder] = small;
    folder.Write("save", std::string(5000, 'a'));
    disk.Fill();
    const struct {
        char fill;
        std::size_t size;
        bool fits;
    } versions[] = {{'b', 6000, true}, {'c', 7000, true}, {'d', 40000, false}, {'e', 5000, true}, {'f', 3000, true}};
    for (const auto& [fill, size, fits] : versions) {
        SCOPED_TRACE(size);
        const std::string version(size, fill), before = folder.Read("save");
        if (fits) {
            EXPECT_NO_THROW(folder.Write("save", version));
        } else {
            EXPECT_THAT([&] { folder.Write("save", version); },
                        ThrowsMessage<FileError>(HasSubstr("No space left on device")));
        }
        EXPECT_EQ(folder.Read("save"), fits ? version : before);
    }
}

// A file written anew, such as a new run's first snapshot, has no older version that gives its blocks back: the room
// kept before it holds both it and the room to keep after it, and the file it replaces hands its blocks to that room as
// it is removed. So a disk that filled up takes each version of run after run.
TEST(Folder, AFirstVersionStillKeepsRoomForTheNext) {
    const SmallDiskFolder small;
    if (!small.disk.Failure().empty())
        GTEST_SKIP() << small.disk.Failure();
    const auto& [scratch, disk, folder] = small;
    // Within a page, across one, and over one.
    for (const std::size_t size : {1000, 3500, 5000}) {
        SCOPED_TRACE(size);
        folder.Write("run", std::string(size, 'a'));
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE(run);
            folder.Remove("run", Folder::Room::KeptForNext); // settled
            disk.Fill();
            for (const char fill : {'b', 'c', 'd'}) {
                EXPECT_NO_THROW(folder.Write("run", std::string(size, fill))) << fill;
                EXPECT_EQ(folder.ReadIfExists("run"), std::string(size, fill));
            }
        }
        for (const char* name : {"run", "run.tmp", "filler"})
            folder.Remove(name);
    }
}

// A write that fails at its last step, as where a directory stands in the file's place, leaves the room that it wrote
// into reserved as it found it, though the disk has filled up again meanwhile.
TEST(Folder, AFailedReplaceLeavesTheRoomReserved) {
    const SmallDiskFolder small;
    if (!small.disk.Failure().empty())
        GTEST_SKIP() << small.disk.Failure();
    const auto& [scratch, disk, folder] = small;
    folder.Write("save", std::string(5000, 'a'));
    folder.Remove("save");
    std::filesystem::create_directory(scratch.PathOf("save"));
    disk.Fill();
    EXPECT_THAT([&] { folder.Write("save", "short"); }, ThrowsMessage<FileError>(HasSubstr("Cannot replace")));
    disk.Fill();
    folder.Remove("save");
    EXPECT_NO_THROW(folder.Write("save", std::string(5000, 'b')));
    EXPECT_EQ(folder.ReadIfExists("save"), std::string(5000, 'b'));
}

// A temporary that keeps no room, that of a file written once or one that never held any, is gone after a write that
// failed, as after one that succeeded.
TEST(Folder, AFailedWriteLeavesNoTemporaryThatKeepsNoRoom) {
    const TemporaryFolder folder;
    {
        const Testing::FullDisk full;
        EXPECT_THROW(folder.Write("copy", "more than fits", Folder::Room::None), FileError);
        EXPECT_THROW(folder.Write("save", "more than fits"), FileError);
    }
    EXPECT_FALSE(folder.Exists("copy.tmp"));
    EXPECT_FALSE(folder.Exists("save.tmp"));
}

// A writer stuck with the temporary, as a copy of the game that hangs on a shared folder, holds up the next one for a
// few seconds at most: that write fails as on a full disk, and the next goes through once the temporary is free.
TEST(Folder, AWriterStuckWithTheTemporaryHoldsUpNoOtherForLong) {
    const TemporaryFolder folder;
    folder.Write("save", "old");
    const int stuck = open(folder.PathOf("save.tmp").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_EQ(flock(stuck, LOCK_EX), 0);
    auto write = std::async(std::launch::async, [&] { folder.Write("save", "new"); });
    const bool hasEnded = write.wait_for(std::chrono::minutes(1)) == std::future_status::ready;
    close(stuck);
    EXPECT_TRUE(hasEnded) << "the write still waits for the temporary after a minute";
    EXPECT_THAT([&] { write.get(); }, ThrowsMessage<FileError>(HasSubstr("another writer has held it")));
    EXPECT_EQ(folder.Read("save"), "old");
    folder.Write("save", "new");
    EXPECT_EQ(folder.Read("save"), "new");
}

// A disk mounted, or a link moved, over the folder's path later is neither read nor written: the directory found when
// the folder was opened is. A folder that was not there then is written nowhere, even once it comes.
TEST(Folder, AnOpenedFolderIsTheOneThatItFoundThen) {
    namespace fs = std::filesystem;
    const TemporaryFolder scratch;
    scratch.Write("first/save", "first");
    fs::create_symlink(scratch.PathOf("first"), scratch.PathOf("data"));
    const Folder data = Folder::Open(scratch.PathOf("data"));
    fs::remove(scratch.PathOf("data"));
    scratch.Write("second/save", "second");
    fs::create_symlink(scratch.PathOf("second"), scratch.PathOf("data"));

    EXPECT_EQ(data.Read("save"), "first");
    data.Write("save", "played");
    data.AppendLine("deep/log", "line");
    data.Rename("save", "moved");
    data.Remove("deep");
    EXPECT_EQ(scratch.Read("first/moved"), "played");
    EXPECT_FALSE(scratch.Exists("first/deep"));
    EXPECT_EQ(scratch.Read("second/save"), "second");
    EXPECT_FALSE(scratch.Exists("second/moved"));

    fs::create_symlink(scratch.PathOf("unmounted"), scratch.PathOf("late"));
    const Folder late = Folder::Open(scratch.PathOf("late"));
    EXPECT_THAT(late.Unreachable(), testing::Optional(HasSubstr("which does not exist")));
    scratch.Write("unmounted/save", "career");
    EXPECT_FALSE(late.Exists("save"));
    EXPECT_EQ(late.ReadIfExists("save"), std::nullopt);
    EXPECT_THAT([&] { late.Write("save", "fresh"); }, ThrowsMessage<FileError>(HasSubstr("which does not exist")));
    EXPECT_THROW(late.AppendLine("log", "line"), FileError);
    EXPECT_EQ(scratch.Read("unmounted/save"), "career");
    EXPECT_FALSE(scratch.Exists("unmounted/log"));
}

// A save kept in a synced folder through a link is written there, and the link stays a link. A link that leads to no
// regular file is replaced, as before.
TEST(Folder, AFileThatIsALinkIsWrittenWhereItLeads) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder, synced;
    synced.Write("kept/save", "old");
    mkfifo(synced.PathOf("pipe").c_str(), 0644);
    fs::create_symlink(synced.PathOf("kept/save"), folder.PathOf("absolute"));
    fs::create_symlink(fs::relative(synced.PathOf("kept/save"), folder.Root()), folder.PathOf("relative"));
    fs::create_symlink("relative", folder.PathOf("chain"));
    fs::create_symlink(synced.PathOf("kept/new"), folder.PathOf("to nothing"));
    fs::create_symlink(synced.PathOf("pipe"), folder.PathOf("to a pipe"));
    fs::create_symlink("loop", folder.PathOf("loop"));
    for (const std::string name : {"absolute", "relative", "chain", "to nothing", "to a pipe", "loop"}) {
        SCOPED_TRACE(name);
        folder.Write(name, name);
        EXPECT_EQ(fs::is_symlink(fs::symlink_status(folder.PathOf(name))), !name.starts_with("to ") && name != "loop");
        EXPECT_EQ(folder.Read(name), name);
    }
    EXPECT_EQ(synced.Read("kept/save"), "chain");
    EXPECT_FALSE(synced.Exists("kept/save.tmp")) << "no room is kept beside the file where the link leads";
    EXPECT_FALSE(synced.Exists("kept/new"));
    EXPECT_TRUE(fs::is_fifo(synced.PathOf("pipe")));
}

TEST(Folder, WhateverBlocksTheTemporaryIsClearedAway) {
    const TemporaryFolder folder;
    folder.Write("elsewhere", "kept");
    const std::string temporary = folder.PathOf("save.tmp");
    const struct {
        std::string_view what;
        std::function<void()> block;
    } blockers[] = {
        {"a file", [&] { folder.Write("save.tmp", "litter"); }},
        {"a directory tree", [&] { folder.Write("save.tmp/a/b", "litter"); }},
        {"a link", [&] { std::filesystem::create_symlink(folder.PathOf("elsewhere"), temporary); }},
        {"a pipe", [&] { mkfifo(temporary.c_str(), 0644); }},
    };
    for (const auto& [what, block] : blockers) {
        SCOPED_TRACE(what);
        folder.Remove("save.tmp");
        block();
        EXPECT_NO_THROW(folder.Write("save", what));
        EXPECT_EQ(folder.ReadIfExists("save"), what);
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(temporary)));
    }
    EXPECT_EQ(folder.Read("elsewhere"), "kept");
}

TEST(Folder, AFailureNamesTheFileThatFailed) {
    const TemporaryFolder folder;
    folder.Write("directory/inside", "x");
    folder.Write("file", "x");
    const struct {
        std::string_view names;
        std::function<void()> fail;
    } failures[] = {
        {"directory", [&] { folder.Write("directory", "x"); }},
        {"file", [&] { folder.Write("file/inside", "x"); }},
        {"full.tmp",
         [&] {
             const Testing::FullDisk full;
             folder.Write("full", "more than fits");
         }},
        {"log",
         [&] {
             const Testing::FullDisk full;
             folder.AppendLine("log", "more than fits");
         }},
    };
    for (const auto& [names, fail] : failures)
        EXPECT_THAT(fail, ThrowsMessage<FileError>(HasSubstr(folder.PathOf(names) + ": "))) << names;
}

// Peak memory so far, in bytes.
long PeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024;
}

// Whatever lies where a file is read, memory stays bounded and nothing waits.
TEST(Folder, OnlyARegularFileWithinItsBoundIsRead) {
    const TemporaryFolder folder;
    constexpr std::size_t Bound = 1000;
    folder.Write("bounded", std::string(Bound, 'x'));
    folder.Write("beyond", std::string(Bound + 1, 'x'));
    folder.Write("huge", "");
    std::filesystem::resize_file(folder.PathOf("huge"), 3ull << 30); // sparse: takes no room on the disk
    std::filesystem::create_symlink("/dev/zero", folder.PathOf("endless"));
    std::filesystem::create_symlink("/dev/urandom", folder.PathOf("random"));
    mkfifo(folder.PathOf("pipe").c_str(), 0644);
    const Folder process("/proc/self"); // its files give more than their size says, as a file growing as it is read

    const long peakBefore = PeakMemory();
    EXPECT_EQ(folder.Read("bounded", Bound).size(), Bound);
    EXPECT_THAT(Split(process.Read("status"), '\n'), testing::Contains(testing::StartsWith("VmHWM:")));
    const struct {
        const Folder& in;
        std::string_view name;
        std::size_t bound;
        std::string_view refusal;
    } refused[] = {
        {folder, "beyond", Bound, "more than the 1000 bytes"},
        {folder, "huge", Folder::MostBytes, "more than"},
        {folder, "endless", Folder::MostBytes, "not a regular file"},
        {folder, "random", Folder::MostBytes, "not a regular file"},
        {folder, "pipe", Folder::MostBytes, "not a regular file"},
        {process, "status", 100, "more than the 100 bytes"},
    };
    for (const auto& [in, name, bound, refusal] : refused)
        EXPECT_THAT([&] { in.ReadIfExists(name, bound); }, ThrowsMessage<FileError>(HasSubstr(std::string(refusal))))
            << name;
    EXPECT_LT(PeakMemory() - peakBefore, 16 << 20);
}

// "File exists" would leave the player guessing; the link and where it leads tell what to mend.
TEST(Folder, ALinkThatLeadsNowhereIsNamedWithItsTarget) {
    const TemporaryFolder scratch;
    std::filesystem::create_symlink(scratch.PathOf("gone"), scratch.PathOf("data"));
    std::filesystem::create_symlink("moved/away", scratch.PathOf("share"));
    const struct {
        std::string folder, link, target;
    } cases[] = {
        {scratch.PathOf("data"), scratch.PathOf("data"), scratch.PathOf("gone")},
        {scratch.PathOf("share") + "/cindervale", scratch.PathOf("share"), scratch.PathOf("moved/away")},
    };
    for (const auto& [folder, link, target] : cases) {
        const std::string reason = fmt::format("{} is a link to {}, which does not exist", link, target);
        EXPECT_THAT([&] { Folder(folder).Make(); }, ThrowsMessage<FileError>(HasSubstr(folder + ": " + reason)));
        EXPECT_THAT([&] { Folder(folder).Write("save", "x"); }, ThrowsMessage<FileError>(HasSubstr(reason)));
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.PathOf("gone")));
}

// A full disk, or a crash, can cut a write short; a journal's reader must still find whole lines.
TEST(Folder, ALineIsAppendedWholeOrNotAtAll) {
    const TemporaryFolder folder;
    {
        const Testing::FullDisk full;
        EXPECT_THROW(folder.AppendLine("log", R"({"event": "lost"})"), FileError);
    }
    EXPECT_EQ(folder.Read("log"), "");

    folder.Write("log", R"({"event": "cut sh)");
    const std::size_t size = folder.AppendLine("log", R"({"event": "whole"})");
    EXPECT_EQ(size, folder.Read("log").size());
    EXPECT_EQ(Split(folder.Read("log"), '\n').at(1), R"({"event": "whole"})");
}

TEST(Folder, AKilledWriterLeavesOneWholeVersion) {
    const TemporaryFolder folder;
    const std::string versions[] = {std::string(300000, 'a'), std::string(200000, 'b')};
    folder.Write("save", versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        for (int i = 1; writer == 0; i ^= 1)
            folder.Write("save", versions[i]);
        usleep(500 + 370 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string left = folder.Read("save");
        ASSERT_TRUE(left == versions[0] || left == versions[1]) << left.size() << " bytes";
    }
}

TEST(Files, BadContentGivesOneLineWithTheFileAndThePlace) {
    const TemporaryFolder folder;
    Files::Locate(folder.Root(), folder.Root());
    folder.Write("config/path.json", R"([[0, 0], [1, "north"]])");

    EXPECT_THAT([] { Files::LoadContent<std::vector<Vec2>>("config/path.json"); },
                ThrowsMessage<JsonError>(HasSubstr("config/path.json: [1][1]: expected a number")));
    EXPECT_THAT([] { Files::LoadContent<int>("config/none.json"); },
                ThrowsMessage<FileError>(HasSubstr("config/none.json: No such file")));
}

} // namespace
} // namespace Platform
