/*
 * Checks how game tables are read from JSON, first with the shipped documents and then with small
 * ones written in the tests. A test puts a root object into the loader's loadedData, calls the
 * manager's Load methods and compares what they return with the lines left in the console. Two
 * outcomes are kept apart: some missing data throws with the table and row in the message, other
 * missing data is logged and leaves an empty result. Attributes can be looked up only after
 * LoadGameParameters has run on the current document.
 */
#include "combat/pickups/ScriptableCollectiblesConfig.h"
#include "core/assets/ConfigMap.h"
#include "data/AttributeTypes.h"
#include "data/DataTest.h"
#include "data/ShippedData.h"
#include "data/StageSetup.h"
#include "data/loaders/GameCharacterLoaderService.h"
#include "data/loaders/WeaponLoader.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class TablesTest : public DataTest {
protected:
    // googletest builds a new fixture for each test, so every test begins with its own config
    // object in the static ConfigMap.
    TablesTest() { ConfigMap::collectiblesConfig = std::make_shared<ScriptableCollectiblesConfig>(); }

    // Replaces the whole document, not single tables. Attributes still need a call of
    // LoadGameParameters afterwards.
    static void Use(std::string_view json) { Loader().loadedData = FromJsonText<RootObject>(json); }

    template <class T>
    static T Attribute(const std::string& key) {
        // An EXPECT is used because fatal assertions work only in functions that return void. A
        // missing key is therefore reported and the caller goes on with the value. A failed
        // conversion throws through this helper, which AttributesConvertStrictly relies on.
        T value{};
        EXPECT_TRUE(Manager().TryGetGameAttributeSlow(key, value)) << key;
        return value;
    }

    // Collects what the loader hands to its callback, so rows delivered before a bad one stay in
    // the result.
    std::vector<CharacterParams> CharactersOf(const CharacterDataRoot& sheet) {
        std::vector<CharacterParams> all;
        characters.LoadedDataToCharacterParams(sheet, [&all](const CharacterParams& one) { all.push_back(one); });
        return all;
    }

    GameCharacterLoaderService characters;
};

TEST_F(TablesTest, TheShippedDocumentsServeEveryStageAndEveryReader) {
    Loader().loadedData = Files::LoadContent<RootObject>(ShippedData::PathOf("cindervale.json"));
    const auto stages = Files::LoadContent<CVStageSetup>(ShippedData::PathOf("stages.json")).StageSetup.at(0).data;
    for (int stage = 0; stage < std::ssize(stages); ++stage) {
        // Levels are found through the number in the stage's LevelDataRef, while the camera
        // settings below are found by the stage's own position in the list.
        EXPECT_FALSE(Manager().LoadLevelData(ToInt(stages[stage].LevelDataRef)).Data.empty());
        EXPECT_LT(Manager().LoadRenderingData(stage).cameraPosition.z, 0);
    }
    const WeaponDataMap weapons = Manager().LoadWeaponsData();
    for (const CharacterParams& character : CharactersOf(Loader().loadedData->CharacterData.at(0)))
        for (const WeaponType weapon : character.weapons)
            EXPECT_TRUE(weapons.contains(weapon)) << character.id << " starts with " << EnumName(weapon);
    EXPECT_THAT(Manager().LoadLevelingData(), testing::Each(testing::Gt(0)));
    EXPECT_FALSE(Manager().LoadCollectiblesConfigData()->GemRates.empty());
    EXPECT_FALSE(Manager().LoadCollectiblesLevelData().SpawnData.empty());

    Manager().LoadGameParameters();
    // Every shipped key must have a known type and a value that fits it, so a new row in the
    // document also needs an entry in AttributeTypes.
    for (const auto& [key, value] : *Loader().loadedData->GameParameters->at(0).data) {
        EXPECT_TRUE(AttributeTypes::Of(key)) << key << " is read by nobody";
        EXPECT_EQ(AttributeTypes::FaultOf(key, value), std::nullopt) << key;
    }
    // These lists tie each key to the type it is asked for. Attribute reports a key that is absent
    // and throws on a value that does not convert.
    for (const char* key : {"ShopEnabled", "SkipUpgradeTutorial", "QuickIntro"})
        Attribute<bool>(key);
    for (const char* key : {"DoOpenAICOChat", "TimeToNaturalDeath", "UseEnemyOriginalScale",
                            "FrameIntervalEnemyMovement", "UseBanterServiceLLM", "UsePredefinedBanters"})
        Attribute<int>(key);
    for (const char* key : {"PreLevelUpVignetteIntensity", "PreLevelUpVFXDuration", "ReviveCountdownTime",
                            "ReviveCount", "RevivePrice", "ReviveTimeTrigger"})
        Attribute<float>(key);
    Attribute<double>("LocalNotification_1_Time");
    for (const char* key : {"DiscordServerURL", "LLMPrompt1", "LocalNotification_1_Text"})
        Attribute<std::string>(key);
    // Checked last, so that it covers every load and lookup above.
    EXPECT_THAT(console.warnings, IsEmpty());
    EXPECT_THAT(console.errors, IsEmpty());
}

TEST_F(TablesTest, WhatARunCannotDoWithoutFailsNamingTableAndRow) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<std::exception>(HasSubstr(text)); };
    // Has to come before Use, as it tests the state in which no document has been set.
    EXPECT_THAT([] { Manager().LoadLevelData(0); }, failsWith("neither the hosted nor the shipped"));

    // Each list has one row, so index 1 is just past the end. Of the keys A, a, A only the third
    // is a repeat, because keys that differ in case are different keys.
    Use(R"({"LevelData": [{}], "CameraSettings": [{"data": [{}]}], "LevelingData": [{}],
            "GameParameters": [{"data": [{"key": "A"}, {"key": "a"}, {"key": "A"}]}]})");
    EXPECT_THAT([] { Manager().LoadLevelData(1); }, failsWith("LevelData[1] is missing"));
    EXPECT_THAT([] { Manager().LoadLevelData(-1); }, failsWith("LevelData[-1] is missing"));
    EXPECT_THAT([] { Manager().LoadRenderingData(1); }, failsWith("CameraSettings[0].data[1] is missing"));
    // Here the row exists but its Data does not, so the message names the field and not the row.
    EXPECT_THAT([] { Manager().LoadLevelingData(); }, failsWith("LevelingData[0].Data is missing"));
    EXPECT_THAT([] { Manager().LoadGameParameters(); }, failsWith("GameParameters[0].data[2] repeats the key A"));
}

TEST_F(TablesTest, WhatItCanDoWithoutIsLoggedAndLeftEmpty) {
    // An empty object parses, but every table in it is absent.
    Use("{}");
    EXPECT_THAT(Manager().LoadWeaponsData(), IsEmpty());
    EXPECT_EQ(Manager().LoadCollectiblesConfigData(), nullptr);
    EXPECT_THAT(Manager().LoadCollectiblesLevelData().SpawnData, IsEmpty());
    Manager().LoadGameParameters();

    // ElementsAre also fixes the order, so these lines must follow the order of the calls above.
    // Missing game parameters give only a warning.
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Error loading weapon data: AbilitiesData[0]"),
                                            HasSubstr("collectibles config: CollectibleData[0]"),
                                            HasSubstr("collectibles level data: CollectiblesLevelDataArray[0]")));
    EXPECT_THAT(console.warnings, ElementsAre(HasSubstr("GameParameters data is null")));
}

TEST_F(TablesTest, AttributesConvertStrictly) {
    int number = 4;
    // Without loaded parameters the lookup returns false and does not throw.
    EXPECT_FALSE(Manager().TryGetGameAttributeSlow("Count", number)) << "before the first load";

    // Covers spaces around a number, mixed case in a bool, a bare JSON number, a comma between
    // digits, a decimal comma and null.
    Use(R"({"GameParameters": [{"data": [{"key": "Count", "value": " 5 "}, {"key": "On", "value": "tRUE"},
        {"key": "One", "value": 1}, {"key": "Big", "value": "1,234.5e1"}, {"key": "Half", "value": "0,5"},
        {"key": "Null", "value": null}]}]})");
    Manager().LoadGameParameters();

    EXPECT_EQ(Attribute<int>("Count"), 5);
    EXPECT_TRUE(Attribute<bool>("On"));
    EXPECT_EQ(Attribute<int>("One"), 1);
    // The comma is skipped and the exponent applied: 1234.5 times 10 is 12345.
    EXPECT_EQ(Attribute<double>("Big"), 12345);
    EXPECT_EQ(Attribute<std::string>("Null"), "");
    // A key that exists but does not convert throws, unlike a missing key, which returns false. So
    // 1 is no bool, "0,5" is no float, and null is an empty string but no number.
    EXPECT_THROW(Attribute<bool>("One"), std::invalid_argument);
    EXPECT_THROW(Attribute<float>("Half"), std::invalid_argument);
    EXPECT_THROW(Attribute<int>("Null"), std::invalid_argument);

    // Set back to 4 so that the 0 below can only come from the failed lookup, which overwrites its
    // output. The lookup fails because "count" differs in case from "Count".
    number = 4;
    EXPECT_FALSE(Manager().TryGetGameAttributeSlow("count", number));
    EXPECT_EQ(number, 0);
}

// Blank strings become numbers only in certain columns of the named table: level_scale and Mass 1,
// Width 10, AngleTo 180. A blank level_sprite, a null and the text "2" stay as they are. Filling
// reaches nested objects and objects in a list, but not those in a list within a list, and
// LevelData is left alone.
TEST(WeaponLoader, BlankCellsAreFilledInRowsOfTheOneTableOnly) {
    const std::string json = R"({"AbilitiesData": [
        {"sheetName": "", "data": [{"level_scale": "", "level_sprite": "", "level_speed": null, "unlockLevel": "2",
                                    "nested": {"Width": "", "rows": [{"Mass": ""}, [{"Mass": ""}], ""]}}],
         "byItself": {"AngleTo": ""}},
        "not a sheet"],
      "LevelData": [{"data": [{"AngleTo": ""}]}]})";
    // Both sides are parsed, so the comparison does not depend on spacing.
    EXPECT_EQ(Json::Parse(WeaponLoader::CleanJSON(json, "AbilitiesData")), Json::Parse(R"({"AbilitiesData": [
        {"sheetName": "", "data": [{"level_scale": 1, "level_sprite": "", "level_speed": null, "unlockLevel": "2",
                                    "nested": {"Width": 10, "rows": [{"Mass": 1}, [{"Mass": ""}], ""]}}],
         "byItself": {"AngleTo": 180}},
        "not a sheet"],
      "LevelData": [{"data": [{"AngleTo": ""}]}]})"));
    // Naming a table that the document lacks changes nothing, whereas a root that is not an object
    // throws.
    EXPECT_EQ(Json::Parse(WeaponLoader::CleanJSON(json, "CameraSettings")), Json::Parse(json));
    EXPECT_THROW(WeaponLoader::CleanJSON("[]", "LevelData"), JsonError);
}

TEST_F(TablesTest, WeaponRowsFoldInTheirOrder) {
    // Level 2 comes first with damage 1 and is replaced by the last row with 20; level 1 ends with
    // 10 from the third row. The two spellings of the id leave one weapon, named by its last row.
    Use(R"({"AbilitiesData": [{"data": [
        {"id": "sacredBoomstick", "name": "Replaced", "level_level": 2, "level_baseDamage": 1},
        {"id": "sacredBoomStick", "level_level": 1},
        {"id": "sacredBoomstick", "name": "Later", "level_level": 1, "level_baseDamage": 10},
        {"id": "sacredBoomstick", "name": "Boomstick", "level_level": 2, "level_baseDamage": 20}]}]})");

    const WeaponDataMap weapons = Manager().LoadWeaponsData();

    ASSERT_EQ(weapons.size(), 1u);
    const WeaponData& weapon = weapons.at(WeaponType::SacredBoomStick);
    EXPECT_EQ(weapon.name, "Boomstick");
    // Levels keep the place where they first appeared, so level 2 stands before level 1. The
    // position in the list is not the level number.
    EXPECT_THAT(weapon.levels,
                ElementsAre(Field(&WeaponLevelData::baseDamage, 20), Field(&WeaponLevelData::baseDamage, 10)));
}

TEST_F(TablesTest, PickUpRowsReplaceTheRatesAndFormGroups) {
    Use(R"({"CollectibleData": [{"data": [
        {"Type": "gemrate", "Category": "bluegem", "Value": 1, "Mode1": 2, "Mode3": 4},
        {"Type": "Gemrate", "Category": "GreenGem"},
        {"Type": "chestrate", "Category": "Platinum"},
        {"Type": "collectiblevalue", "Category": "Coin", "Value": 2.9}]}],
      "CollectiblesLevelDataArray": [{"Data": [
        {"Id": 7, "Amount": 1, "Type": "Coin", "Weight": 1}, {"Id": 2, "Type": "BlueGem"}, null,
        {"Id": 7, "Amount": 9, "Type": "Chest"}, {"Id": 7, "Amount": 3, "Type": "Coin", "Weight": 5}]}]})");

    // Loaded twice on purpose: the lists below still hold one row each, so a load replaces the
    // earlier rows and does not append.
    Manager().LoadCollectiblesConfigData();
    const ScriptableCollectiblesConfig& config = *Manager().LoadCollectiblesConfigData();
    // Category "bluegem" is found despite its case, while the row typed "Gemrate" adds no rate.
    // The absent Mode2 reads as 0.
    EXPECT_THAT(config.GemRates, ElementsAre(testing::FieldsAre(CollectibleType::BlueGem, 1, 2, 0, 4)));
    // The fraction is cut off, so 2.9 gives 2.
    EXPECT_THAT(config.CollectibleValues, ElementsAre(testing::FieldsAre(CollectibleType::Coin, 2)));
    EXPECT_THAT(console.warnings, testing::Contains("ChestType not found for Platinum"));

    const std::vector<CollectibleSpawnData> groups = Manager().LoadCollectiblesLevelData().SpawnData;
    // Rows with the same Id form one group, and groups stand in the order in which their Ids first
    // appear.
    ASSERT_THAT(groups, ElementsAre(Field(&CollectibleSpawnData::Id, 7), Field(&CollectibleSpawnData::Id, 2)));
    // The amounts for Id 7 are 1, 9 and 3, and the last one counts. The second Coin row likewise
    // replaces the weight 1 by 5 while Coin keeps its place before Chest.
    EXPECT_EQ(groups[0].Amount, 3);
    EXPECT_THAT(groups[0].Items,
                ElementsAre(testing::FieldsAre("Coin", "", 0, 5), testing::FieldsAre("Chest", "", 0, 0)));
    // The null row is logged by its index and skipped; the rows after it are still read.
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Failed to parse line: 2")));
}

// Nell was delivered before the unknown weapon stopped the reading, so she stays, while Corrigan
// after it is never reached. The error is logged, not thrown. A blank weapon cell is skipped, and
// stage 1.7 becomes 1.
TEST_F(TablesTest, ABadCharacterRowEndsTheReading) {
    const auto read = CharactersOf(FromJsonText<CharacterDataRoot>(R"({"Data": [
        {"Id": "nell", "Weapon1": "gatlinggun", "Weapon2": "", "DefaultStage": 1.7},
        {"Id": "clara", "Weapon1": "Banjo"}, {"Id": "corrigan"}]})"));

    ASSERT_EQ(read.size(), 1u);
    EXPECT_THAT(read[0].weapons, ElementsAre(WeaponType::GatlingGun));
    EXPECT_EQ(read[0].defaultStage, 1);
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("Error parsing JSON character data: the weapon \"Banjo\"")));
}

} // namespace
} // namespace Game
