/*
 * Checks where the game database comes from and what happens when a source fails. A load asks the
 * host for the named document, keeps a copy in the data folder and validates the contents; if any
 * of this fails, it warns and takes the shipped copy, and if that is missing too, the document
 * already in memory stays. The tests arrange a fault in the hosted folder, the server, the disk or
 * the name, and then compare the loaded data, the console and the kept file. The final test covers
 * the offline screen.
 */
#include "data/DataTest.h"
#include "data/ShippedData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "services/debug/DebugOptions.h"
#include "support/FullDisk.h"

namespace Game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Testing::LoopbackServer;

class GameDataLoaderTest : public DataTest {
protected:
    void Load(const std::string& name = "cindervale") {
        // Clearing the console first lets a test that loads repeatedly check the messages of the
        // latest load alone.
        console.warnings.clear();
        console.errors.clear();
        GameDataManager::GameDataFirebaseJSON = name;
        Await(Loader().LoadGameDataAsync(name));
    }

    static bool HoldsTheShippedCopy() {
        return Loader().loadedData &&
               ToJson(*Loader().loadedData) == ToJson(FromJsonText<RootObject>(ShippedData::Read("cindervale")));
    }
};

TEST_F(GameDataLoaderTest, AHostedDatabaseWithBlankCellsLoadsAndAnEditShowsAtTheNextLoad) {
    Json document = Json::Parse(ShippedData::Read("cindervale"));
    // Keys match whatever their case, as "TIME" and "data" show. A blank cell takes its field's
    // default, so AngleTo becomes 180 and PositionMode "Relative", while Trigger stays empty.
    document.Set("LevelData", Json::Parse(R"(
        [{"sheetName": "", "data": [{"TIME": "30", "AngleTo": "", "PositionMode": "", "Trigger": ""}]}])"));
    document.Set("AbilitiesData", Json::Parse(R"(
        [{"data": [{"id": "holyWard", "level_scale": "", "level_speed": "", "level_sprite": "",
                    "level_description": "", "level_blockedByWalls": "", "level_extra": null}]}])"));
    hosted.Write("GameData/cindervale.json", document.Dump());
    Load();

    EXPECT_THAT(console.warnings, IsEmpty());
    const EnemyWave wave = Manager().LoadLevelData(0).Data.at(0);
    EXPECT_EQ(std::tie(wave.Time, wave.AngleTo, wave.PositionMode, wave.Trigger), std::tuple(30, 180, "Relative", ""));
    const WeaponLevelData level = Manager().LoadWeaponsData().at(WeaponType::HolyWard).levels.at(0);
    EXPECT_EQ(std::tie(level.scale, level.speed, level.extra, level.sprite, level.description),
              std::tuple(1, 0, 1, "", "No description provided"));
    // The kept copy holds the value as read, 180, and not the blank cell that the host sent.
    EXPECT_THAT(dataFolder.Read("cindervale.json"), HasSubstr("\"AngleTo\": 180"));

    // The copy from the first load is on the device by now, so a 45 here proves that the host is
    // asked again.
    document.Set("LevelData", Json::Parse(R"([{"Data": [{"Time": 45}]}])"));
    hosted.Write("GameData/cindervale.json", document.Dump());
    Load();
    EXPECT_EQ(Manager().LoadLevelData(0).Data.at(0).Time, 45);
}

TEST_F(GameDataLoaderTest, ADirectoryWhereTheCacheBelongsGivesWayToIt) {
    Json document = Json::Parse(ShippedData::Read("cindervale"));
    document.Set("LevelData", Json::Parse(R"([{"Data": [{"Time": 45}]}])"));
    hosted.Write("GameData/cindervale.json", document.Dump());
    // This makes cindervale.json a directory that is not empty, so it has to go with its contents
    // before a file of that name can be written.
    dataFolder.Write("cindervale.json/left/behind", "x");
    Load();

    EXPECT_EQ(Manager().LoadLevelData(0).Data.at(0).Time, 45);
    EXPECT_THAT(dataFolder.Read("cindervale.json"), HasSubstr("\"Time\": 45"));
    EXPECT_THAT(console.warnings,
                ElementsAre(HasSubstr("Removed the directory " + dataFolder.PathOf("cindervale.json"))));
}

TEST_F(GameDataLoaderTest, WhateverIsWrongWithTheHostedOneTheShippedCopyServes) {
    const struct {
        LoopbackServer::Response answer;
        const char* reason;
        // Whether cindervale.json is in the data folder after the load. In this table that holds
        // for answers that arrive whole as a JSON object and are refused for their contents; a
        // failed read, broken JSON or a list leaves no file.
        bool leavesCopy = false;
    } cases[] = {
        {{.Status = 404}, "The database gave no document"},
        {{.Status = 500, .Body = "{}"}, "the read failed: HTTP 500"},
        {{.Body = "null"}, "The database gave no document"},
        {{.Body = "{\"LevelData\": []}", .BreaksOff = true}, "the read failed: "},
        {{.Stalls = true}, "the read failed: Timeout was reached"},
        {{.Body = "{\"LevelData\": [{"}, "unexpected end of input"},
        {{.Body = "[]"}, "expected an object"},
        {{.Body = R"({"LevelData": "none"})"}, "LevelData: expected a list", true},
        {{.Body = R"({"LevelData": [{"Data": [{}, {"EnemyHealth": ""}]}]})"}, "LevelData[0].Data[1].EnemyHealth", true},
        {{.Body = "{}"}, "LevelData: expected a list of at least one sheet", true},
        {{.Body = R"({"LevelData": [{"Data": []}], "CollectibleData": [{}], "CameraSettings": [{}],
                     "AbilitiesData": [{}], "CharacterData": [{}], "LevelingData": [{}],
                     "CollectiblesLevelDataArray": [{}], "GameParameters": []})"},
         "GameParameters: expected a list of at least one sheet",
         true},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.answer.Body);
        const LoopbackServer faulty([&example](const auto&) { return example.answer; });
        // The short timeout is for the server that never answers, which would otherwise hold the
        // test up for 30 seconds.
        UseServer(faulty, example.answer.Stalls ? 0.05f : 30);
        // Without this reset and the removal below, the data and the file of the previous case
        // could satisfy the checks of this one.
        Loader().loadedData.reset();
        dataFolder.Remove("cindervale.json");
        Load();

        EXPECT_THAT(console.warnings,
                    ElementsAre(AllOf(HasSubstr("[GameDataLoader] Remote fetch failed: "), HasSubstr(example.reason))));
        EXPECT_TRUE(HoldsTheShippedCopy());
        EXPECT_EQ(dataFolder.Exists("cindervale.json"), example.leavesCopy);
    }
    EXPECT_EQ(Services::Get<DebugOptions>().GameDBName.Value(), "cindervale");
}

// Keeping the copy on the device is a step of the fetch, so a disk that takes no more fails the fetch as well.
TEST_F(GameDataLoaderTest, AFullDiskFailsTheFetchAndTheShippedCopyServes) {
    Json document = Json::Parse(ShippedData::Read("cindervale"));
    document.Set("LevelData", Json::Parse(R"([{"Data": [{"Time": 45}]}])"));
    hosted.Write("GameData/cindervale.json", document.Dump());
    {
        // The disk is full just within this block, so the checks after it run with normal storage.
        const Testing::FullDisk full;
        Load();
    }

    EXPECT_THAT(console.warnings, ElementsAre(AllOf(HasSubstr("[GameDataLoader] Remote fetch failed: Cannot write "),
                                                    HasSubstr("cindervale.json"))));
    EXPECT_TRUE(HoldsTheShippedCopy());
    EXPECT_FALSE(dataFolder.Exists("cindervale.json"));
}

TEST_F(GameDataLoaderTest, WithNeitherCopyTheLastDocumentStays) {
    // With Local set the shipped copy is read without a request, which gives the next load a
    // document to fall back on.
    Loader().Local = true;
    Load();
    EXPECT_THAT(server.Requests(), IsEmpty());

    Loader().Local = false;
    // This name is neither hosted nor shipped, so both sources fail and the document of the first
    // load remains.
    Load("withdrawn");
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Failed to load local game data: ")));
    EXPECT_TRUE(HoldsTheShippedCopy());
}

TEST_F(GameDataLoaderTest, ANameCannotReachOtherFilesOrAddresses) {
    // The name "preferences" has no special character and is refused all the same, so checking the
    // characters alone would not do.
    for (const char* name : {"../remote-config", "GameParams/GPUList", "cindervale.json?x=", "preferences", ""}) {
        Load(name);
        EXPECT_THAT(console.errors, Contains(HasSubstr("unsafe document name"))) << name;
    }
    // A refused name stops before any request, and not even the shipped copy is loaded in its
    // place.
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_FALSE(Loader().loadedData);
}

TEST_F(GameDataLoaderTest, OfflineOnlyTheReconnectButtonLeadsOn) {
    int reconnects = 0;
    bool hasLocalData = true;
    const auto check = [&] {
        return Loader().CheckInternetConnection(
            {}, [&] { ++reconnects; }, hasLocalData);
    };

    Http::Get().SetReachable(false);
    EXPECT_FALSE(check());
    // Checking twice while offline must not hook the button up twice: one click then counts as one
    // reconnect, not two.
    EXPECT_FALSE(check());
    EXPECT_TRUE(Loader().noInternetCanvas->IsEnabled());
    Loader().reconnectButton->Click();
    EXPECT_EQ(reconnects, 1);

    Http::Get().SetReachable(true);
    EXPECT_TRUE(check());
    EXPECT_FALSE(Loader().noInternetCanvas->IsEnabled());
}

} // namespace
} // namespace Game
