/*
 * Checks which logger channels write under which switches, how their lines are prefixed, and that
 * the kept lists stay bounded. The switches and lists are static members, read directly beside the
 * captured console.
 */
#include "core/OrrowinLogger.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using LoggerTest = EngineTest;

TEST_F(LoggerTest, ChannelsObeyTheirSwitchesAndPrefixTheirLines) {
    OrrowinLogger::IsEnabled = OrrowinLogger::IsLogEnemiesEnabled = false;
    OrrowinLogger::IsLogFSMEnabled = true;
    OrrowinLogger::LogGreen("dropped");
    OrrowinLogger::LogEnemies("dropped");
    // Analytics still writes while the general switch is off.
    OrrowinLogger::LogAnalytics("sent");
    OrrowinLogger::LogFSM("Idle");
    OrrowinLogger::IsEnabled = true;
    EXPECT_THAT(console.lines,
                testing::ElementsAre("[Analytics] sent", testing::MatchesRegex(R"(\[FSM\] \[..:..:..\] Idle)")));
    // The kept message has the time but not the channel's prefix.
    EXPECT_EQ("[FSM] " + OrrowinLogger::LogFSMMessages.back(), console.lines.back());
}

TEST_F(LoggerTest, ListsKeepTheirLatestLinesOnly) {
    for (int i = 1; i <= 1000; ++i)
        OrrowinLogger::Log(std::to_string(i));
    EXPECT_EQ(OrrowinLogger::LogMessages.size(), OrrowinLogger::MaxLines);
    EXPECT_EQ(OrrowinLogger::LogMessages.back(), "1000");
}

} // namespace
} // namespace Game
