/*
 * What the console prints is captured from standard output, to check how it folds repeats,
 * shortens long lines and drops colour tags.
 */
#include "platform/base/Console.h"

#include "support/EngineTest.h"

namespace Platform {
namespace {

std::string PrintedBy(const std::function<void()>& log) {
    // The printing sink replaces the current one only for this call; the old one must go back, or
    // later tests would log to standard output.
    const Console::Sink before = Console::SetSink(Console::Print);
    testing::internal::CaptureStdout();
    log();
    Console::SetSink(before);
    return testing::internal::GetCapturedStdout();
}

TEST(ConsoleTest, FoldsLinesThatKeepRepeatingEvenInTurns) {
    const std::string printed = PrintedBy([] {
        // Printing at each doubling from 1 to 1024 makes 11 lines for each text, 22 in all, which
        // fits under the 30.
        for (int i = 0; i < 1024; ++i) {
            Console::Log("tick");
            Console::LogWarning("tock");
        }
    });
    EXPECT_LT(std::ranges::count(printed, '\n'), 30);
    EXPECT_THAT(printed, testing::EndsWith("tick (1024 times)\nwarning: tock (1024 times)\n"));
}

TEST(ConsoleTest, CutsAQuotedDocumentShortBetweenCharacters) {
    const std::string start(1999, 'a');
    // The accented letter takes two bytes, and a cut at 2,000 would split it. It is left out
    // whole, so 2 + 98 bytes remain.
    EXPECT_EQ(PrintedBy([&] { Console::Log(start + "é" + std::string(98, 'b')); }), start + "... (100 more bytes)\n");
}

TEST(ConsoleTest, CutsALongLineBeforeItDropsTheColoursAndNeverInsideATag) {
    const auto repeated = [](std::string_view piece, int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    // 2,000 bytes end in the 91st closing tag, which goes whole.
    const std::string coloured = repeated("<color=red>abc</color>", 200);
    // Each piece has 22 bytes. 90 of them and the 14 up to the end of the next abc make 1994,
    // where the cut falls.
    EXPECT_EQ(PrintedBy([&] { Console::Log(coloured); }),
              repeated("abc", 91) + fmt::format("... ({} more bytes)\n", coloured.size() - 90 * 22 - 14));
    // A bare angle bracket and a tag that is never closed are text and stay.
    EXPECT_EQ(PrintedBy([] { Console::Log("1 <2, <color=red>3</color> > <color=x"); }), "1 <2, 3 > <color=x\n");
}

} // namespace
} // namespace Platform
