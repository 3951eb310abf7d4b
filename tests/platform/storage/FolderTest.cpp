#include "platform/storage/Folder.h"

#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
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
    {
        const Testing::FullDisk full;
        EXPECT_THROW(folder.Write("save", "new and longer"), FileError);
    }
    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_FALSE(folder.Exists("save.tmp"));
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
        block();
        EXPECT_NO_THROW(folder.Write("save", what));
        EXPECT_EQ(folder.ReadIfExists("save"), what);
        EXPECT_FALSE(folder.Exists("save.tmp"));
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
