#include "platform/storage/Folder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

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
