/*
 * Runs the downloaders for levels and the character sheet against a loopback server that stands in
 * for each outside host. A test first points the matching address in the device's launch settings
 * at the server, then writes a file under the path that the downloader will ask for. Results
 * arrive through a success or an error callback, which the fixture turns into one string, and the
 * server's request log shows what was sent. The last test covers the CSV helpers alone.
 */
#include "data/DataTest.h"
#include "data/downloads/CSVUtils.h"
#include "data/downloads/Downloaders.h"
#include "data/downloads/GameDataManagerGoogleSpreadSheet.h"
#include "data/loaders/GameCharacterLoaderService.h"
#include "platform/hosted/Device.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DownloadsTest : public DataTest {
protected:
    // Starts a download with two callbacks, and tells which of them was called with what.
    template <class Start>
    std::string OutcomeOf(Start start) {
        // Empty means that neither callback has run yet; the prefixes keep it non-empty afterwards
        // even for an empty text. The callbacks hold a reference to this local, so the wait has to
        // come before the return.
        std::string outcome;
        start([&](const std::string& text) { outcome = "ok: " + text; },
              [&](const std::string& text) { outcome = "error: " + text; });
        EXPECT_TRUE(RunUntilOnline([&] { return !outcome.empty(); }));
        return outcome;
    }

    std::string RepositoryLevel(int level) {
        return OutcomeOf(
            [level](auto ok, auto error) { GitHubFileDownloader::Instance()->LoadLevelData(level, ok, error); });
    }

    LaunchSettings& settings = Device::Get().settings;
};

TEST_F(DownloadsTest, TheRepositoryIsReadWithATokenThatNoLineShows) {
    EXPECT_EQ(RepositoryLevel(1), "error: Not an http or https address") << "no host has a default";

    settings.RepositoryUrl = server.Url();
    settings.RepositoryToken = "s3cret";
    // The base64 content is broken up by line feeds, which have to be skipped when it is decoded.
    hosted.Write("repos/OrrowinAI/ZuzaDuve009/contents/Level_1.json", R"({"content": "eyJEYXRh\nIjpbXX0=\n"})");
    hosted.Write("repos/OrrowinAI/ZuzaDuve009/contents/Level_2.json", R"({"content": "not * base64"})");
    hosted.Write("repos/OrrowinAI/ZuzaDuve009/contents/Level_3.json", "<html>");

    EXPECT_EQ(RepositoryLevel(1), R"(ok: {"Data":[]})");
    EXPECT_EQ(RepositoryLevel(2), "error: Invalid response or empty content");
    EXPECT_EQ(RepositoryLevel(3), "error: Invalid response or empty content");
    EXPECT_EQ(RepositoryLevel(4), "error: HTTP 404");
    // The first attempt had no address and never reached the server, so request 0 is that for
    // level 1.
    EXPECT_EQ(server.Requests().at(0).Target, "/repos/OrrowinAI/ZuzaDuve009/contents/Level_1.json?ref=main");
    EXPECT_EQ(server.Requests().at(0).Headers.at("authorization"), "token s3cret");
    // The token goes out in the header but must not turn up in the console, not even with the
    // failures above.
    EXPECT_EQ(console.Count("s3cret"), 0);
}

TEST_F(DownloadsTest, RawFilesAndPlainAddressesReportThroughTheirCallbacks) {
    settings.RawFilesUrl = server.Url();
    hosted.Write("OrrowinAI/ZuzaDuve009/main/Level_1.json", "{}");
    EXPECT_EQ(OutcomeOf([](auto ok, auto error) { JsonDownloader::Instance()->LoadLevelData(ok, error); }), "ok: {}");

    DataDownloader& downloader = *DataDownloader::Instance();
    EXPECT_EQ(OutcomeOf([&](auto ok, auto error) {
                  downloader.StartRoutine(downloader.DownloadData(server.Url() + "/none", ok, error));
              }),
              "error: Error while downloading data: HTTP 404");
}

TEST_F(DownloadsTest, CharactersComeFromThePublishedSpreadsheet) {
    settings.SheetsUrl = server.Url();
    auto& sheets = *GameDataManagerGoogleSpreadSheet::Instance();
    sheets.GoogleSpreadSheetDataList = {{.CharacterDataSheet = "42", .GoogleSpreadSheetID = "doc"}};
    // Index 0 picks the entry above, whose sheet and document ids form the address checked below.
    sheets.Initialize(0);
    hosted.Write("spreadsheets/d/doc/pub",
                 "Id,Name,Health,Speed\r\n wade , Wade , 120 , 5.5 , PeaceMakers , , holyward \r\nNELL,Nell,80,6\r\n");

    auto& characters = Services::Get<GameCharacterLoaderService>();
    Await(characters.LoadCharacterParamsAsync());

    EXPECT_EQ(server.Requests().at(0).Target, "/spreadsheets/d/doc/pub?gid=42&single=true&output=csv");
    EXPECT_THAT(
        characters.PlayerParams,
        testing::FieldsAre("wade", "Wade", 120, 5.5f, ElementsAre(WeaponType::PeaceMakers, WeaponType::HolyWard), 0));
    EXPECT_EQ(characters.AICOParams.maxHealth, 80);
    EXPECT_THAT(console.errors, testing::IsEmpty());
}

TEST(CSVUtils, SplitsAndReadsCells) {
    const ConsoleCapture console;
    // Commas inside quotes do not split, the doubled quote leaves no character behind, and the
    // trailing comma yields an empty last cell.
    EXPECT_THAT(CSVUtils::SplitCsvLine(R"(a,"b,""c",d,)"), ElementsAre("a", "b,c", "d", ""));
    EXPECT_EQ(CSVUtils::ParseFloatCell("1.5\r"), 1.5f);
    EXPECT_EQ(CSVUtils::ParseFloatCell("\r"), 0);
    EXPECT_TRUE(CSVUtils::ParseBoolCell("TRUE"));
    // A blank cell reads as 0 silently, while "12x" also gives 0 but logs, which is why one error
    // is expected.
    EXPECT_EQ(CSVUtils::ParseIntCell(""), 0);
    EXPECT_EQ(CSVUtils::ParseIntCell("12x"), 0);
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Failed to parse integer cell: 12x. Error: ")));
}

} // namespace
} // namespace Game
