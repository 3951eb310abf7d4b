/*
 * Parses exported sheet text into level rows, once with the quirks a spreadsheet leaves in it and
 * once with lines that must be refused.
 */
#include "enemies/waves/LevelSheet.h"

#include "support/EngineTest.h"

namespace Game {
namespace {

using LevelSheet = Platform::EngineTest;

TEST_F(LevelSheet, ReadsWhatASpreadsheetExports) {
    // Cells are read by position, as the title line names only two of them. Quotes protect commas,
    // "1,200" becomes 1200, "1-" becomes -1, blank lines are skipped and a seventeenth cell is
    // ignored.
    const LevelData level =
        ParseCSVToLevelData("Time,Name\r\n"
                            "12.0,\"Fox, quick\",\"1,200\",2,0.5,60,22,1,90,10,2.5,5, Arc ,MoveToTheTop,Die,Mode1\r\n"
                            "\r\n"
                            "1-,Crow,0,0,0,0,0,0,0,0,0,0,,,,,ignored\n");
    ASSERT_EQ(level.Data.size(), 2u);
    const EnemyWave& row = level.Data[0];
    EXPECT_EQ(std::tie(row.Time, row.Name, row.InitialCount, row.EnemySpeed, row.ShapeType, row.GemDropRate),
              std::tuple(12, "Fox, quick", 1200, 2.5f, "Arc", "Mode1"));
    EXPECT_EQ(level.Data[1].Time, -1);
}

TEST_F(LevelSheet, OneBadLineFailsTheSheet) {
    // Each line has one fault: a fractional time (12.0 would pass), a word for a number, a lone
    // minus, too few cells.
    for (const std::string line :
         {"12.5,A,0,0,0,0,0,0,0,0,0,0,,,,", "1,A,0,0,fast,0,0,0,0,0,0,0,,,,", "-,A,0,0,0,0,0,0,0,0,0,0,,,,", "1,A,0"})
        EXPECT_THROW(ParseCSVToLevelData("titles\n" + line), std::invalid_argument) << line;
    EXPECT_EQ(console.Count("Could not parse int from cell: 12.5"), 1);
}

} // namespace
} // namespace Game
