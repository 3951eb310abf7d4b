/*
 * Plays the stored career, the run's wallet, the run snapshot and the settings through relaunches
 * on one data folder. Most tests change state through the services or write a file by hand,
 * relaunch, and then compare balances, record fields, logged errors and the files left behind. The
 * career lives as JSON text inside a preferences file with a backup beside it, so many checks look
 * for text that is escaped twice. Files written by hand go in while no engine is running, or just
 * before one is replaced.
 */
#include <sys/stat.h>

#include "core/currency/CurrencyService.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "core/settings/AudioSettingsLoader.h"
#include "core/settings/Settings.h"
#include "platform/audio/AudioService.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "playtest/JsonPath.h"
#include "support/FullDisk.h"
#include "support/OutsideWorldTest.h"

namespace Game {
namespace {

using CurrencyIds::HardCurrency;
using CurrencyIds::SoftCurrency;
using Playtest::SetValueAt;
using testing::HasSubstr;

// Lists within lists, and a list in all.
std::string Nested(int depth) {
    // Nested(2) is "[[]]". The count is of the lists alone; an object that holds them adds a level
    // of its own.
    return std::string(depth, '[') + std::string(depth, ']');
}

// Each launch is a new engine on the same data folder.
class SaveTest : public testing::Test, protected WithDataFolder {
protected:
    SaveTest() { Relaunch(); }

    void Relaunch() {
        // emplace destroys the old engine before it builds the next, so whatever the old one does
        // as it ends is done before the new one reads the folder. The folder belongs to the
        // fixture and stays as it is.
        engine.emplace();
        InstallOutsideWorld({.DataFolder = dataFolder.Root(), .ContentFolder = CINDERVALE_CONTENT_DIR});
    }

    // These look the service up on every call because Relaunch replaces the engine. A reference to
    // a service, or to the record inside it, must not be kept across a Relaunch.
    static SaveService& Save() { return Services::Get<SaveService>(); }
    static CurrencyService& Bank() { return Services::Get<CurrencyService>(); }
    static GameRunCurrencyService& Wallet() { return Services::Get<GameRunCurrencyService>(); }
    static GameRunService& Runs() { return Services::Get<GameRunService>(); }
    static float Balance(const char* id) { return Bank().GetCurrencyAmount(id).Amount(); }

    // A run that can be resumed, and the base for the snapshots edited below. Its numbers are
    // chosen against the limits that the tests pass to the validators: stage index 2 needs three
    // stages, the weapon needs level 3, and the time of 28 needs a longer stage.
    static BattleGameData Snapshot() {
        BattleGameData data;
        data.Characters = {{7, {1.5f, -2, 0}, 40, 100, false, {{WeaponStatus::Normal, 3, WeaponType::HolyWard, true}}}};
        data.Level = 2;
        data.Time = 28;
        data.CurrencyContainer.GetOrAddCurrency(SoftCurrency, 7.5f);
        data.CurrentLevel = 1;
        data.MaxXP = 5;
        // A snapshot that carries another version is removed at launch, so this has to be the
        // running one.
        data.Version = Device::ApplicationVersion();
        data.DatabaseName = "cindervale";
        return data;
    }

    // Declared before the engine, so it is destroyed after it and is there for the engine's whole
    // life.
    ConsoleCapture console;
    std::optional<Engine> engine;
};

TEST_F(SaveTest, SaveSurvivesARelaunchInItsStoredForm) {
    EXPECT_TRUE(Save().Record().UnlockedStages.AddUnique(LevelIds::Level2));
    EXPECT_FALSE(Save().Record().UnlockedStages.AddUnique(LevelIds::Level2));
    Save().Record().SpireUpgrades.Add({"Health", 2});
    // The bonus of 2.7 is read back below as 2: the fraction is dropped.
    Save().Record().Characters.GetOrAddCurrency("wade").AddEvo(MaxHealthEvoDefinition("grit", 2.7f));
    Bank().AddCurrencyAmount(SoftCurrency, 12.5f, /*forceSave=*/true);
    // Comes after the forced save and does not force one itself, so these 99 are gone after the
    // relaunch. The stored text below shows 0 for the same reason.
    Bank().AddCurrencyAmount(HardCurrency, 99, /*forceSave=*/false);
    Relaunch();

    EXPECT_TRUE(Save().Record().UnlockedStages.Contains(LevelIds::Level2));
    EXPECT_EQ(Save().Record().Characters.GetCurrency("wade")->MaxHealthBonus(), 2);
    EXPECT_EQ(Balance(SoftCurrency), 12.5f);
    EXPECT_EQ(Balance(HardCurrency), 0);
    const Json stored = Json::Parse(Preferences::Get().GetString(SaveService::SaveDataKey));
    // A list is stored with its spare slots: eight cells in _array, of which _count says how many
    // are in use. This is the form that existing saves have, so a change to it would make them
    // unreadable.
    EXPECT_EQ(stored["UnlockedFeatures"], Json::Parse(R"({"_array":[0,0,0,0,0,0,0,0],"_count":0})"));
    EXPECT_EQ(stored["SpireUpgrades"]["_array"][0], Json::Parse(R"({"Key":"Health","Value":2})"));
    EXPECT_EQ(stored["Currencies"], Json::Parse(R"({"_currencyDefinitions":[{"_id":"hardcurrency","_amount":0},
                                                                          {"_id":"softcurrency","_amount":12.5}]})"));
    EXPECT_TRUE(console.errors.empty());
}

TEST_F(SaveTest, DamagedSaveIsKeptAsideAndTheLastGoodOneUsed) {
    // The forced save leaves a good backup, which the loop never touches by hand. Each damaged
    // text goes into preferences.json alone.
    Bank().AddCurrencyAmount(SoftCurrency, 30, /*forceSave=*/true);
    Json withoutBalances = Json::Parse(ToJsonText(Save().Record()));
    withoutBalances.Remove("Currencies");
    // In order: text that is cut off, a count of 5 over a single cell, no text, an object without
    // fields, a list where an object belongs, and a record that lacks just its balances.
    const std::string damagedSaves[] = {
        R"({"Currencies":)", R"({"UnlockedStages":{"_array":[1],"_count":5}})", "", "{}", "[]", withoutBalances.Dump()};
    // The copies kept aside pile up over the rounds, so kept follows their numbers: the first text
    // is in damaged-1, the second in damaged-2.
    for (int kept = 1; const std::string& damaged : damagedSaves) {
        SCOPED_TRACE(damaged);
        // The engine has to be gone before the file is written, or its own save at the end could
        // replace the damaged text.
        engine.reset();
        Files::Data().Write("preferences.json", Json().Set(SaveService::SaveDataKey, damaged).Dump());
        console.errors.clear();
        Relaunch();
        EXPECT_EQ(Balance(SoftCurrency), 30);
        EXPECT_EQ(console.errors.size(), 1u);
        // The save is a string within the preferences file, so the damaged text appears there in
        // its escaped form, which is what dumping it as a JSON string gives.
        EXPECT_THAT(Files::Data().Read(fmt::format("preferences.damaged-{}.json", kept++)),
                    HasSubstr(Json(damaged).Dump()));
        // The next save keeps the good copy good.
        Save().SaveNow();
        EXPECT_THAT(Files::Data().Read("preferences.backup.json"), HasSubstr(R"(\"_amount\":30)"));
    }
}

// With no good copy to go back to, a damaged save is used for what it holds: the next save would replace the last of
// it. A save that was never written is no damage.
TEST_F(SaveTest, WithoutAGoodCopyASaveKeepsWhatItHolds) {
    Save().Record().UnlockedStages.AddUnique(LevelIds::Level2);
    Bank().AddCurrencyAmount(SoftCurrency, 30, /*forceSave=*/true);
    const Json whole = Json::Parse(ToJsonText(Save().Record()));
    const auto without = [&whole](std::string_view field) {
        Json save = whole;
        EXPECT_TRUE(save.Remove(field)) << field;
        return save.Dump();
    };
    const auto launchWith = [this](const std::string& save) {
        engine.reset();
        for (const char* file : {"preferences.json", "preferences.backup.json"})
            Files::Data().Write(file, Json().Set(SaveService::SaveDataKey, save).Dump());
        // Removed each time so that this launch's copy gets number 1 again.
        Files::Data().Remove("preferences.damaged-1.json");
        console.errors.clear();
        Relaunch();
    };

    for (const std::string_view field : PlayerSaveContainer::FieldsOfEveryVersion) {
        SCOPED_TRACE(field);
        launchWith(without(field));
        EXPECT_EQ(Balance(SoftCurrency), field == "Currencies" ? 0 : 30);
        EXPECT_EQ(Save().Record().UnlockedStages.Contains(LevelIds::Level2), field != "UnlockedStages");
        // One line is expected although both files lack the field.
        EXPECT_THAT(console.errors, testing::ElementsAre(HasSubstr(std::string(field) + " is missing")));
        EXPECT_THAT(Files::Data().Read("preferences.damaged-1.json"), HasSubstr(Json(without(field)).Dump()));
        // It was stored again whole.
        console.errors.clear();
        // No file is touched in between. That this launch logs nothing shows that the one before
        // wrote a full record, with a default in place of the missing field.
        Relaunch();
        EXPECT_EQ(Balance(SoftCurrency), field == "Currencies" ? 0 : 30);
        EXPECT_TRUE(console.errors.empty());
    }
    for (const char* unusable : {"", "[]", R"({"Currencies":)"}) {
        SCOPED_TRACE(unusable);
        launchWith(unusable);
        EXPECT_EQ(Balance(SoftCurrency), 0);
        // An empty text counts as a save that was never written, so it gives no error and no copy.
        // The other two are reported and kept aside, though nothing can be read from them.
        EXPECT_EQ(console.errors.size(), *unusable ? 1u : 0u);
        EXPECT_EQ(Files::Data().Exists("preferences.damaged-1.json"), *unusable != '\0');
    }
}

// Both copies alike, as a hand or a tool that edits the save leaves them: one value that does not read costs itself
// alone, as does one that is not JSON (Python writes NaN), and so do bytes around a file's object.
TEST_F(SaveTest, OneOddValueCostsOnlyItself) {
    // The order of these entries matters, since the table addresses them by index: Level3 is
    // UnlockedStages._array.1. Among the balances, index 0 is the hard currency and index 1 the
    // soft one.
    Save().Record().UnlockedStages.AddUnique(LevelIds::Level2);
    Save().Record().UnlockedStages.AddUnique(LevelIds::Level3);
    Save().Record().LongestSurvivalTimePerStage.Add({LevelIds::Level1, 300});
    Save().Record().SpireUpgrades.Add({"Health", 2});
    Save().Record().HasPurchasedAnyProduct = true;
    Bank().AddCurrencyAmount(HardCurrency, 900, /*forceSave=*/false);
    Bank().AddCurrencyAmount(SoftCurrency, 5000, /*forceSave=*/true);
    const Json whole = Json::Parse(ToJsonText(Save().Record()));
    // Takes the text of the whole preferences file, not just the save, so that the later parts can
    // also damage what surrounds the save.
    const auto launchWith = [this](const std::string& file) {
        engine.reset();
        for (const char* name : {"preferences.json", "preferences.backup.json", "preferences.damaged-1.json"})
            Files::Data().Remove(name);
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            Files::Data().Write(name, file);
        console.errors.clear();
        Relaunch();
    };

    // What is lost: a field's name, or the balance's id.
    const std::string tooDeep = Nested(65), deepEnough = Nested(63);
    // Each row puts value at path, expects one error holding line, and names in lost what falls
    // back to its default. An empty lost means that every value checked below survives, as it does
    // for a bad _count: the entries are still found in _array.
    const struct {
        const char* path;
        std::string value;
        const char *line, *lost;
    } OddValues[] = {
        {"HasPurchasedAnyProduct", R"("yes")", "HasPurchasedAnyProduct: expected true or false",
         "HasPurchasedAnyProduct"},
        {"LongestSurvivalTimePerStage._array.0.Value", R"("fast")", "LongestSurvivalTimePerStage._array[0].Value",
         "LongestSurvivalTimePerStage"},
        {"UnlockedStages._array.1", R"("town")", "UnlockedStages._array[1]", "UnlockedStages"},
        {"SpireUpgrades", R"("none")", "SpireUpgrades: expected an object", "SpireUpgrades"},
        {"Currencies._currencyDefinitions.0._amount", R"("abc")", "_amount: expected a number", HardCurrency},
        {"Currencies._currencyDefinitions.1", "[5000]", "_currencyDefinitions[1]: expected an object", SoftCurrency},
        {"", "", "expected text, found an object", ""}, // the record stored as its object, not as its text
        // Not JSON
        {"Currencies._currencyDefinitions.1._amount", "NaN", "_amount: NaN is not a number", SoftCurrency},
        {"Currencies._currencyDefinitions.1._amount", "-Infinity", "_amount: -Infinity is not", SoftCurrency},
        {"Currencies._currencyDefinitions.0._amount", "1e400", "_amount: 1e400 is past the range", HardCurrency},
        {"LongestSurvivalTimePerStage._array.0.Value", "Infinity", "LongestSurvivalTimePerStage._array[0].Value",
         "LongestSurvivalTimePerStage"},
        {"UnlockedStages._array.1", "-NaN", "UnlockedStages._array[1]: -NaN", "UnlockedStages"},
        {"LongestSurvivalTimePerStage._array.0.Key", R"("level_001\udbff")", "Key: the text holds a lone surrogate",
         ""},
        {"Currencies._currencyDefinitions.1._amount", "5000 ,", "_currencyDefinitions[1]: a comma with nothing after",
         ""},
        {"Currencies._currencyDefinitions.1._amount", "10e9223372036854775807", "10e9223372036854775807 is past the",
         SoftCurrency},
        // Nested deeper than a document may be, even where no field takes it
        {"HasPurchasedAnyProduct", tooDeep, "nested deeper than 64 levels", "HasPurchasedAnyProduct"},
        {"Notes", tooDeep, "nested deeper than 64 levels", ""},
        {"Currencies._currencyDefinitions.1._id", tooDeep, "nested deeper than 64 levels", SoftCurrency},
        // A count that is lost costs only itself.
        {"SpireUpgrades._count", "-1", "SpireUpgrades: _count is outside _array", ""},
        {"UnlockedStages._count", "-1", "UnlockedStages: _count is outside _array", ""},
        {"UnlockedStages._count", "9", "UnlockedStages: _count is outside _array", ""},
        {"UnlockedStages._count", "NaN", "UnlockedStages._count: NaN is not", ""},
    };
    // Stands where the odd value goes, so that it can be one that is not JSON.
    const std::string Place = Json("\x01").Dump();
    for (const auto& [path, value, line, lostName] : OddValues) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value));
        Json save = whole;
        std::string text;
        // The Notes row runs twice: first with 63 lists, which must load without a word, then with
        // the 65 of the table.
        if (std::string_view(path) == "Notes" && value == tooDeep) {
            // Just within the bound, it is kept.
            SetValueAt(save, path, Json::Parse(deepEnough));
            launchWith(Json().Set(SaveService::SaveDataKey, save.Dump()).Dump());
            EXPECT_EQ(Balance(SoftCurrency), 5000);
            EXPECT_TRUE(console.errors.empty());
        }
        // The row with an empty path changes nothing inside the record. It stores the record as an
        // object where the preferences should hold text, and that form must still be read in full.
        if (*path) {
            SetValueAt(save, path, Json("\x01"));
            text = save.Dump();
            text.replace(text.find(Place), Place.size(), value);
        }
        launchWith(Json().Set(SaveService::SaveDataKey, *path ? Json(text) : save).Dump());

        // A string_view makes the comparisons below compare characters; two const char pointers
        // would compare addresses.
        const std::string_view lost = lostName;
        const PlayerSaveContainer& record = Save().Record();
        EXPECT_EQ(Balance(SoftCurrency), lost == SoftCurrency ? 0 : 5000);
        EXPECT_EQ(Balance(HardCurrency), lost == HardCurrency ? 0 : 900);
        // Level2 is in the cell before the odd one, so it stays even in the rows where Level3 is
        // lost.
        EXPECT_TRUE(record.UnlockedStages.Contains(LevelIds::Level2));
        EXPECT_EQ(record.UnlockedStages.Contains(LevelIds::Level3), lost != "UnlockedStages");
        ASSERT_EQ(record.LongestSurvivalTimePerStage.Count(), 1);
        // A lost time leaves its entry in place with the value 0, so the count is still 1. A
        // SpireUpgrades that is no object leaves no entries at all.
        EXPECT_EQ(record.LongestSurvivalTimePerStage[0].Value, lost == "LongestSurvivalTimePerStage" ? 0 : 300);
        EXPECT_EQ(record.SpireUpgrades.Count(), lost == "SpireUpgrades" ? 0 : 1);
        EXPECT_EQ(record.HasPurchasedAnyProduct, lost != "HasPurchasedAnyProduct");
        EXPECT_THAT(console.errors, testing::ElementsAre(HasSubstr(line)));
        // Whatever was lost can still be found by hand, because the file is copied before the
        // corrected record replaces it.
        EXPECT_TRUE(Files::Data().Exists("preferences.damaged-1.json"));
        // It was stored again whole.
        console.errors.clear();
        Relaunch();
        EXPECT_EQ(Balance(HardCurrency), lost == HardCurrency ? 0 : 900);
        EXPECT_TRUE(console.errors.empty());
    }

    // In the preferences themselves: a setting that is not JSON costs only itself, and so does a byte that is not
    // UTF-8 in the save's text, which the file holds as its own text.
    Json withOddKey = whole;
    // A marker character again, this time at the end of a key, to be swapped for a raw byte once
    // the text is built.
    SetValueAt(withOddKey, "SpireUpgrades._array.0.Key", Json("Health\x01"));
    std::string saveText = Json(withOddKey.Dump()).Dump();
    saveText.replace(saveText.find(R"(\\u0001)"), 7, "\xff");
    for (const std::string& file :
         {fmt::format(R"({{"volume": NaN, "{}": {}}})", SaveService::SaveDataKey, Json(whole.Dump()).Dump()),
          fmt::format(R"({{"volume": 0.5, "{}": {}}})", SaveService::SaveDataKey, saveText),
          fmt::format(R"({{"volume": 0.5, "notes": {}, "{}": {}}})", tooDeep, SaveService::SaveDataKey,
                      Json(whole.Dump()).Dump())}) {
        SCOPED_TRACE(file);
        launchWith(file);
        EXPECT_EQ(Balance(SoftCurrency), 5000);
        EXPECT_EQ(Balance(HardCurrency), 900);
        // The upgrade whose key holds the bad byte is still counted; only the byte itself is
        // affected.
        EXPECT_EQ(Save().Record().SpireUpgrades.Count(), 1);
        // The NaN volume is dropped, so the caller's default of 1 comes back. In the other two
        // files the setting next to the damage is still read as 0.5.
        EXPECT_EQ(Preferences::Get().GetFloat("volume", 1), file.find("NaN") == std::string::npos ? 0.5f : 1);
        EXPECT_THAT(console.errors, testing::Contains(HasSubstr("is not all JSON")).Times(2)); // one for each file
        console.errors.clear();
        Relaunch();
        EXPECT_EQ(Balance(SoftCurrency), 5000);
        EXPECT_TRUE(console.errors.empty());
    }

    // A trailing comma costs nothing, and leaves no cell.
    const std::string file = Json().Set(SaveService::SaveDataKey, whole.Dump()).Dump();
    // Tried around a good file: a control byte in front, a brace too many, a second object, a zero
    // byte with a brace, and commas with nothing after them. The zero byte needs the explicit
    // length 2, because a string made from the bare literal would end before it.
    for (const std::string& around :
         {"\x01" + file, file + "}", file + R"({"CindervalePlayerSaveRecordSlot01": ""})", file + std::string("\0}", 2),
          file.substr(0, file.size() - 1) + ",}", R"({"volume": [0.5, 1,], )" + file.substr(1)}) {
        SCOPED_TRACE(around);
        launchWith(around);
        EXPECT_EQ(Balance(SoftCurrency), 5000);
        EXPECT_EQ(Balance(HardCurrency), 900);
        EXPECT_EQ(console.errors.size(), 2u); // one for each file
        // The copy is compared byte for byte with what was on disk, stray bytes included.
        EXPECT_EQ(Files::Data().Read("preferences.damaged-1.json"), around);
        console.errors.clear();
        Relaunch();
        EXPECT_TRUE(console.errors.empty());
        for (const char* name : {"preferences.json", "preferences.backup.json"}) {
            const Json written = Json::Parse(Files::Data().Read(name)); // written again without them
            // A trailing comma must not turn into a cell with an empty name, nor into a third
            // element of the volume list.
            EXPECT_FALSE(written.Find("")) << name;
            EXPECT_EQ(written["volume"], around.starts_with(R"({"volume")") ? Json::Parse("[0.5, 1]") : Json()) << name;
        }
    }
}

// Each save that the disk refuses is told once, however often the store tries again, until it gets through.
TEST_F(SaveTest, ARefusedSaveIsToldOnce) {
    int told = 0;
    Save().OnNotSaved.Subscribe(Save(), [&told] { ++told; });
    // Steps whole frames of 0.1 s, since the store's later attempts happen while the engine runs.
    const auto runSeconds = [this](float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f)
            engine->RunFrame(0.1f);
    };
    {
        const Testing::FullDisk full;
        // A forced save tries at once, so the refusal is told before any frame has run. The three
        // seconds after it leave time for further attempts, which stay silent.
        Bank().AddCurrencyAmount(SoftCurrency, 5, /*forceSave=*/true);
        EXPECT_EQ(told, 1);
        runSeconds(3);
        EXPECT_EQ(told, 1);
        // New content makes the next refusal a new one, so the count goes to 2. Asking again
        // without a change, as below, does not.
        Save().Record().UnlockedStages.AddUnique(LevelIds::Level2);
        Save().Save();
        runSeconds(1);
        EXPECT_EQ(told, 2);
        Save().Save(); // nothing new to write
        runSeconds(1);
        EXPECT_EQ(told, 2);
    }
    // The disk has room again, and a later attempt stores what was held back. The next forced save
    // then succeeds without the event.
    runSeconds(1);
    Bank().AddCurrencyAmount(SoftCurrency, 5, /*forceSave=*/true);
    EXPECT_EQ(told, 2);
    Relaunch();
    // Both gains of 5 are there: the one refused at first was not lost.
    EXPECT_EQ(Balance(SoftCurrency), 10);
}

// In both copies, so that neither is whole: the save is kept aside, and corrected in one line that names each.
TEST_F(SaveTest, ImpossibleBalancesAndBestTimesAreCorrectedAndTheSaveKeptAside) {
    // Neither the running balance nor the save itself is bounded here, so these numbers reach the
    // disk as they are. The correction happens when they are loaded.
    Bank().AddCurrencyAmount(SoftCurrency, -1e9f, false);
    Bank().AddCurrencyAmount(HardCurrency, 3.4e38f, false);
    Save().Record().LongestSurvivalTimePerStage.Add({LevelIds::Level1, -100});
    Save().Record().LongestSurvivalTimePerStage.Add({LevelIds::Level2, 300});
    ASSERT_TRUE(Save().SaveNow());
    Relaunch();

    EXPECT_EQ(Balance(SoftCurrency), 0);
    // A balance below zero becomes 0, while one past the limit becomes the limit rather than 0.
    EXPECT_EQ(Balance(HardCurrency), SaveService::MostCurrency);
    const FastArray<KeyValueSave>& bestTimes = Save().Record().LongestSurvivalTimePerStage;
    // An impossible time is taken out with its entry, so Level2's 300 moves up to index 0.
    ASSERT_EQ(bestTimes.Count(), 1);
    EXPECT_EQ(bestTimes[0].Value, 300);
    EXPECT_THAT(console.errors, testing::ElementsAre(testing::AllOf(HasSubstr("softcurrency is -1000000000"),
                                                                    HasSubstr("hardcurrency is 3.4e+38"),
                                                                    HasSubstr("level_001 is -100 s"))));
    // The copy holds the number from before the correction.
    EXPECT_THAT(Files::Data().Read("preferences.damaged-1.json"), HasSubstr("-1000000000"));
    console.errors.clear();
    Relaunch();
    EXPECT_EQ(Balance(HardCurrency), SaveService::MostCurrency);
    EXPECT_TRUE(console.errors.empty());
}

// However far past its bound a number is, even past what a float holds, it is corrected as one just past it is.
TEST_F(SaveTest, NumbersFarPastTheirBoundAreCorrectedAsThoseJustPastIt) {
    Bank().AddCurrencyAmount(HardCurrency, 900, /*forceSave=*/false);
    Bank().AddCurrencyAmount(SoftCurrency, 5000, /*forceSave=*/false);
    Save().Record().LongestSurvivalTimePerStage.Add({LevelIds::Level1, 300});
    Save().Record().SpireUpgrades.Add({"Health", 2});
    const Json whole = Json::Parse(ToJsonText(Save().Record()));
    constexpr float Most = SaveService::MostCurrency;
    // line is the expected error, or null where nothing is to be said. 1e12 fits a float and is
    // named as it is. 3.5e38 and 1e308 do not, so both are named as the largest float "or more". A
    // bestTimes of 0 means that the entry was dropped.
    constexpr struct {
        const char *path, *value, *line;
        float hard, soft;
        int bestTimes;
        float spireLevel;
    } Cases[] = {
        {"Currencies._currencyDefinitions.0._amount", "1e12", "hardcurrency is 1000000000000", Most, 5000, 1, 2},
        {"Currencies._currencyDefinitions.0._amount", "3.5e38", "hardcurrency is 3.4028235e+38 or more", Most, 5000, 1,
         2},
        {"Currencies._currencyDefinitions.0._amount", "1e308", "hardcurrency is 3.4028235e+38 or more", Most, 5000, 1,
         2},
        {"Currencies._currencyDefinitions.1._amount", "1e300", "softcurrency is 3.4028235e+38 or more", 900, Most, 1,
         2},
        {"Currencies._currencyDefinitions.1._amount", "-1e308", "softcurrency is -3.4028235e+38 or more", 900, 0, 1, 2},
        {"LongestSurvivalTimePerStage._array.0.Value", "1e308", "level_001 is 3.4028235e+38 or more s", 900, 5000, 0,
         2},
        // No bound of the save's own: the spire takes it as a level past its last, as it does 1e12.
        {"SpireUpgrades._array.0.Value", "1e308", nullptr, 900, 5000, 1, std::numeric_limits<float>::max()},
    };
    for (const auto& [path, value, line, hard, soft, bestTimes, spireLevel] : Cases) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value));
        Json save = whole;
        SetValueAt(save, path, Json::Parse(value));
        engine.reset();
        for (const char* name : {"preferences.json", "preferences.backup.json", "preferences.damaged-1.json"})
            Files::Data().Remove(name);
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            Files::Data().Write(name, Json().Set(SaveService::SaveDataKey, save.Dump()).Dump());
        console.errors.clear();
        Relaunch();

        EXPECT_EQ(Balance(HardCurrency), hard);
        EXPECT_EQ(Balance(SoftCurrency), soft);
        EXPECT_EQ(Save().Record().LongestSurvivalTimePerStage.Count(), bestTimes);
        ASSERT_EQ(Save().Record().SpireUpgrades.Count(), 1);
        EXPECT_EQ(Save().Record().SpireUpgrades[0].Value, spireLevel);
        // Without a bound of its own the value is only brought down to the largest float. That is
        // no correction worth a copy, so neither an error nor a file is expected.
        if (line)
            EXPECT_THAT(console.errors, testing::ElementsAre(HasSubstr(line)));
        else
            EXPECT_TRUE(console.errors.empty());
        EXPECT_EQ(Files::Data().Exists("preferences.damaged-1.json"), line != nullptr);
    }
}

// Only preferences.json is odd, and its good copy is whole: the good copy serves, and the odd one is kept aside before
// anything is written over it. The next save keeps the career in both.
TEST_F(SaveTest, AnOddSaveNeverReplacesAWholeGoodCopy) {
    Save().Record().UnlockedStages.AddUnique(LevelIds::Level2);
    for (const char* track : {"Health", "Attack", "Heal"})
        Save().Record().SpireUpgrades.Add({track, 3});
    Bank().AddCurrencyAmount(HardCurrency, 900, /*forceSave=*/false);
    Bank().AddCurrencyAmount(SoftCurrency, 5000, /*forceSave=*/true);
    const std::string file = Files::Data().Read("preferences.json");
    // Opens the preferences, opens the save text inside them, puts a marker where the soft balance
    // stands, applies the caller's change and packs both layers again. The marker is what placed
    // looks for, so each result has to pass through placed.
    const auto withSave = [&file](const std::function<void(Json & save)>& change) {
        Json preferences = Json::Parse(file);
        Json save = Json::Parse(preferences[SaveService::SaveDataKey].AsText());
        SetValueAt(save, "Currencies._currencyDefinitions.1._amount", Json("\x01"));
        change(save);
        return preferences.Set(SaveService::SaveDataKey, save.Dump()).Dump();
    };
    // Works on the finished file, where the marker is escaped twice: once as a string in the save
    // and once more because the save is itself a string. The outer quotes of the second dump are
    // cut off, as they would not be found in the middle of the text.
    const auto placed = [](std::string text, std::string_view value) {
        const std::string place = Json(Json("\x01").Dump()).Dump();
        return text.replace(text.find(place.substr(1, place.size() - 2)), place.size() - 2, value);
    };
    const std::string whole = placed(withSave([](Json&) {}), "5000");
    // The save is in turn null, absent, given a second time as null, negative in one balance, not
    // JSON in one balance, and wrong in one count. The last three would be usable after a
    // correction, yet the whole backup is preferred to them.
    const std::string odd[] = {
        Json::Parse(file).Set(SaveService::SaveDataKey, Json()).Dump(),
        [&file] {
            Json preferences = Json::Parse(file);
            preferences.Remove(SaveService::SaveDataKey);
            return preferences.Dump();
        }(),
        file.substr(0, file.rfind('}')) + fmt::format(R"(, "{}": null}})", SaveService::SaveDataKey),
        placed(withSave([](Json&) {}), "-5"),
        placed(withSave([](Json&) {}), "NaN"),
        placed(withSave([](Json& save) { SetValueAt(save, "SpireUpgrades._count", -1); }), "5000"),
    };
    for (const std::string& damaged : odd) {
        SCOPED_TRACE(damaged);
        engine.reset();
        Files::Data().Remove("preferences.damaged-1.json");
        Files::Data().Write("preferences.backup.json", whole);
        Files::Data().Write("preferences.json", damaged);
        console.errors.clear();
        Relaunch();
        EXPECT_EQ(Balance(SoftCurrency), 5000);
        EXPECT_EQ(Balance(HardCurrency), 900);
        // Three upgrades come back even where the main file's count was -1, because the record is
        // taken from the good copy.
        EXPECT_EQ(Save().Record().SpireUpgrades.Count(), 3);
        EXPECT_TRUE(Save().Record().UnlockedStages.Contains(LevelIds::Level2));
        EXPECT_THAT(console.errors, testing::ElementsAre(HasSubstr("using the good copy")));
        // In each of these files the outer object is valid JSON, even where the save's text inside
        // it is not. The copy kept aside is therefore that object, written out indented with a
        // newline at the end.
        EXPECT_EQ(Files::Data().Read("preferences.damaged-1.json"), Json::Parse(damaged).Dump(true) + '\n');

        Bank().AddCurrencyAmount(SoftCurrency, 25, /*forceSave=*/true);
        // 5000 and 25 make 5025, and both files must hold it. A backup still at 5000 would bring
        // back the older balance after the next damage.
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            EXPECT_THAT(Files::Data().Read(name), HasSubstr(R"(\"_amount\":5025)")) << name;
        console.errors.clear();
        Relaunch();
        EXPECT_EQ(Balance(SoftCurrency), 5025);
        EXPECT_TRUE(console.errors.empty());
    }
}

// Neither copy is whole, each for a cell of its own, as a script that edits them one at a time leaves them: each cell
// serves from the copy that holds it whole, and one that needs correcting is not whole. Where both hold a cell whole,
// the main copy's serves, as the later one.
TEST_F(SaveTest, EachCellServesFromTheCopyThatHoldsItWhole) {
    Save().Record().UnlockedStages.AddUnique(LevelIds::Level2);
    Save().Record().LongestSurvivalTimePerStage.Add({LevelIds::Level1, 600});
    Save().Record().SpireUpgrades.Add({"Health", 3});
    Bank().AddCurrencyAmount(HardCurrency, 900, /*forceSave=*/false);
    Bank().AddCurrencyAmount(SoftCurrency, 5000, /*forceSave=*/true);
    const Json whole = Json::Parse(ToJsonText(Save().Record()));
    using Cells = std::vector<std::pair<std::string, std::string>>; // a value of "" removes the field
    // Puts several odd values into one save. Cell i gets a marker of its own, character i + 1, so
    // that with two cells the second value cannot land in the first one's place. The raw values go
    // in once the text is built, since NaN and Infinity cannot be set as JSON.
    const auto fileWith = [&whole](const Cells& cells) {
        Json save = whole;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (cells[i].second.empty())
                save.Remove(cells[i].first);
            else
                SetValueAt(save, cells[i].first, Json(std::string(1, static_cast<char>(i + 1))));
        }
        std::string text = save.Dump();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string place = Json(std::string(1, static_cast<char>(i + 1))).Dump();
            if (!cells[i].second.empty())
                text.replace(text.find(place), place.size(), cells[i].second);
        }
        return Json().Set(SaveService::SaveDataKey, text).Dump();
    };
    const std::string soft = "Currencies._currencyDefinitions.1._amount",
                      hard = "Currencies._currencyDefinitions.0._amount",
                      best = "LongestSurvivalTimePerStage._array.0.Value";
    // main and backup list what is odd in each file, and the numbers are what the launch must end
    // up with. In the first row the soft balance comes from the backup and the hard one from the
    // main file: 5000 and 900. Where soft is 5100 in the main file and 5000 in the backup, both
    // are whole and the main file's 5100 counts.
    const struct {
        Cells main, backup;
        float soft, hard, best;
        int spireLevel;
        bool isServed = true; // by the good copy
    } cases[] = {
        {{{soft, "NaN"}}, {{hard, "NaN"}}, 5000, 900, 600, 3},
        {{{best, "Infinity"}}, {{hard, "-5"}}, 5000, 900, 600, 3},
        {{{hard, "-5"}}, {{soft, "NaN"}}, 5000, 900, 600, 3},
        {{{best, "-600"}}, {{soft, "NaN"}}, 5000, 900, 600, 3},
        {{{"SpireUpgrades._array.0.Value", R"("abc")"}}, {{soft, R"("abc")"}}, 5000, 900, 600, 3},
        {{{"UnlockedStages._array.0", "-NaN"}}, {{soft, "NaN"}}, 5000, 900, 600, 3},
        {{{"Currencies", ""}}, {{"HasPurchasedAnyProduct", R"("yes")"}}, 5000, 900, 600, 3},
        {{{soft, "5100"}, {best, "Infinity"}}, {{hard, "NaN"}}, 5100, 900, 600, 3},
        // Whole in neither
        {{{soft, "NaN"}}, {{soft, R"("abc")"}}, 0, 900, 600, 3, false},
        {{{hard, "1e12"}}, {{hard, "NaN"}}, 5000, SaveService::MostCurrency, 600, 3, false},
    };
    for (const auto& [main, backup, softThen, hardThen, bestThen, spireLevel, isServed] : cases) {
        SCOPED_TRACE(fmt::format("main {} backup {}", main[0].first, backup[0].first));
        engine.reset();
        Files::Data().Remove("preferences.damaged-1.json");
        Files::Data().Write("preferences.json", fileWith(main));
        Files::Data().Write("preferences.backup.json", fileWith(backup));
        console.errors.clear();
        Relaunch();
        // The first pass checks the record put together from both files, the second what was
        // stored from it. Only the first may log anything.
        for (int launch = 0; launch < 2; ++launch) {
            EXPECT_EQ(Balance(SoftCurrency), softThen);
            EXPECT_EQ(Balance(HardCurrency), hardThen);
            ASSERT_EQ(Save().Record().LongestSurvivalTimePerStage.Count(), 1);
            EXPECT_EQ(Save().Record().LongestSurvivalTimePerStage[0].Value, bestThen);
            ASSERT_EQ(Save().Record().SpireUpgrades.Count(), 1);
            EXPECT_EQ(Save().Record().SpireUpgrades[0].Value, spireLevel);
            EXPECT_TRUE(Save().Record().UnlockedStages.Contains(LevelIds::Level2));
            if (launch == 0) {
                ASSERT_EQ(console.errors.size(), 1u);
                // Where neither copy holds the cell whole, the line must not claim that the good
                // copy served. The value is then the main file's own: 0 for a NaN, the limit for
                // 1e12.
                EXPECT_EQ(console.errors[0].find("the good copy's serves") != std::string::npos, isServed)
                    << console.errors[0];
                EXPECT_TRUE(Files::Data().Exists("preferences.damaged-1.json"));
            } else {
                EXPECT_TRUE(console.errors.empty()); // it was stored again whole
            }
            console.errors.clear();
            Relaunch();
        }
    }
}

// A file that a launch has read is written again within the bound, however its numbers were written, so that the
// career is saved on.
TEST_F(SaveTest, AFileReadNearTheBoundIsWrittenWithinIt) {
    Bank().AddCurrencyAmount(HardCurrency, 900, /*forceSave=*/false);
    Bank().AddCurrencyAmount(SoftCurrency, 5000, /*forceSave=*/true);
    const std::string small = Files::Data().Read("preferences.json");
    // Numbers whose spelling may change when they are written. Spelled out, 1e300 takes 301
    // digits, and a list of them would grow far past the bound.
    for (const std::string number : {"1e300", "15e299", "-1e-3"}) {
        SCOPED_TRACE(number);
        engine.reset();
        std::string filler = "[" + number;
        // Fills the file to about 10,000 bytes below the bound. With so many numbers, even a byte
        // or two more for each would push the written file over it.
        while (filler.size() + small.size() < PreferenceStore::MostBytes - 10'000)
            filler.append(",").append(number);
        filler += "]";
        const std::string file = small.substr(0, small.rfind('}')) + R"(, "filler": )" + filler + "}";
        Files::Data().Write("preferences.json", file);
        Files::Data().Write("preferences.backup.json", small);
        Relaunch();
        Bank().AddCurrencyAmount(SoftCurrency, 25, /*forceSave=*/true);
        // A file over the bound would be refused on the next read, so the store must still be
        // writing, and both files must fit.
        EXPECT_FALSE(Preferences::Get().IsFailing());
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            EXPECT_LE(std::filesystem::file_size(Files::Data().PathOf(name)), PreferenceStore::MostBytes) << name;
        Relaunch();
        EXPECT_EQ(Balance(SoftCurrency), 5025);
        // Staying within the bound must not cost content: the list has to come back with equal
        // values.
        EXPECT_EQ(Json::Parse(Files::Data().Read("preferences.json"))["filler"], Json::Parse(filler));
    }
}

TEST_F(SaveTest, PaymentsNeedTheWholePrice) {
    int changes = 0;
    Bank().AddCurrencyAmount(HardCurrency, 10, false);
    Bank().OnCurrencyAmountChanged.Subscribe(Bank(), [&](const CurrencyDefinition&) { ++changes; });
    // One short of the price: nothing is taken and no event is raised.
    EXPECT_FALSE(Bank().PayCurrencyAmount(HardCurrency, 11, false));
    EXPECT_EQ(changes, 0);
    // Nothing is taken here either, as the full 10 can still be paid on the next line. The two
    // calls together raise the event twice.
    Bank().SubtractCurrencyAmount(HardCurrency, 11, false);
    EXPECT_TRUE(Bank().PayCurrencyAmount(HardCurrency, 10, false));
    EXPECT_EQ(Balance(HardCurrency), 0);
    EXPECT_EQ(changes, 2);

    // The wallet has nothing to pay with before a run has started.
    EXPECT_FALSE(Wallet().Pay(1));
    Wallet().StartRun();
    Wallet().AddGameRunCurrencyAmount(SoftCurrency, 8);
    EXPECT_TRUE(Wallet().Pay(5));
    // 3 are left of the 8. A second 5 and then a 4 are refused whole, with no part taken, so the
    // final 3 still fits exactly.
    EXPECT_FALSE(Wallet().Pay(5));
    EXPECT_FALSE(Wallet().SubtractGameRunCurrencyAmount(SoftCurrency, 4).Get());
    EXPECT_TRUE(Wallet().SubtractGameRunCurrencyAmount(SoftCurrency, 3).Get());
}

TEST_F(SaveTest, RunRewardsReachTheStoredBalances) {
    Wallet().AddGameRunCurrencyAmount(SoftCurrency, 7.9f); // waits for the run
    Wallet().StartRun();
    // The amount added before StartRun is credited while frames run, so these must pass before the
    // preview is asked for.
    for (int frame = 0; frame < 3; ++frame)
        engine->RunFrame(0.1f);
    // The preview's 34 is no part of the sum expected at the end: asking for it pays nothing out.
    EXPECT_EQ(Wallet().GetPreviewCurrencyOnDeath(40, true).Get().GetCurrency(SoftCurrency)->Amount(), 34);
    Wallet().CalculateGameRunCurrencyOnDeath(20, false);
    Wallet().CalculateGameRunCurrencyOnDeath(500, true);
    Wallet().EndRun();

    Wallet().StartRun();
    Wallet().CalculateGameRunCurrencyOnCompleteLevel(130, true);
    Wallet().EndRun();
    Relaunch();
    // The balances of both runs are there after the relaunch although the test itself never saves.
    EXPECT_FLOAT_EQ(Balance(SoftCurrency), 7.9f + 1 + 56);
    EXPECT_EQ(Balance(HardCurrency), 35);
}

TEST_F(SaveTest, SnapshotSurvivesARelaunchUntilItIsCleared) {
    for (const float waveTime : {10, 20, 30})
        Runs().SaveWaveTime(waveTime);
    EXPECT_EQ(Runs().GetWaveToRestartTime(), 18);
    Runs().Store(Snapshot());
    // Fixes the stored form: enum values are written as numbers, Normal as 1 and HolyWard as 2.
    // Renumbering either enum would change the meaning of snapshots already on disk.
    EXPECT_EQ(Json::Parse(Files::Data().Read("gameRunCache.json"))["Characters"][0],
              Json::Parse(R"({"Id":7,"Position":{"x":1.5,"y":-2,"z":0},"Health":40,"MaxHealth":100,"IsDead":false,
                              "WeaponsData":[{"Status":1,"CurrentLevel":3,"Type":2,"Equiped":true}]})"));
    Relaunch();

    // The limits sit right at the snapshot's values. Level is an index, so 2 needs three stages. A
    // weapon at level 3 may equal the highest level, whereas the time of 28 has to be below the
    // stage's length of 29.
    Runs().ValidateStage(3);
    Runs().ValidateWeaponLevels([](WeaponType) { return 3; });
    Runs().ValidateTime(29);
    ASSERT_TRUE(Runs().IsGameRunCacheAvailable());
    EXPECT_EQ(ToJsonText(*Runs().GetBattleGameData()), ToJsonText(Snapshot()));
    // The new service was given no wave times, so the restart time is the snapshot's own Time.
    EXPECT_EQ(Runs().GetWaveToRestartTime(), 28);
    Runs().RequestLoad();
    // Clearing takes back the request to load as well as the file, so that a later scene does not
    // try to resume a run that is gone.
    Runs().ClearSavedData();
    EXPECT_FALSE(Runs().IsLoadRequested());
    EXPECT_FALSE(Files::Data().Exists("gameRunCache.json"));
}

// One from another version is of no use to anybody; one that no run can start from is kept aside; one that today's game
// data cannot resume stays for another day; and an odd cell costs only itself.
TEST_F(SaveTest, EachSnapshotIsUsedAsFarAsARunCanStartFromIt) {
    // Removed leaves no file, copy or error. KeptAside moves the text to damaged-1 with one error.
    // LeftForLater keeps the file silently but offers no run. Mended offers the run, keeps the
    // file and a copy, and logs one error. Whole offers the run and logs nothing.
    enum Outcome { Removed, KeptAside, LeftForLater, Mended, Whole };
    const auto changed = [](auto change) {
        BattleGameData data = Snapshot();
        change(data);
        return data;
    };
    // Makes its changes on the parsed snapshot in the order given, so the values must be valid
    // JSON. A path that ends in + adds an element to a list.
    const auto edited = [](std::initializer_list<std::pair<std::string_view, std::string_view>> edits) {
        Json snapshot = ToJson(Snapshot());
        for (const auto& [path, value] : edits)
            SetValueAt(snapshot, path, Json::Parse(value));
        return snapshot.Dump();
    };
    const auto stored = [&](std::string_view path, std::string_view value) { return edited({{path, value}}); };
    // For what is not JSON
    const auto replaced = [](std::string_view cell, std::string_view with) {
        std::string text = ToJsonText(Snapshot());
        return text.replace(text.find(cell), cell.size(), with);
    };
    const auto unchanged = [](BattleGameData&) {};
    // The currency stays listed with nothing in it: an odd amount costs the amount, not the entry.
    const auto emptyWallet = [](BattleGameData& data) {
        data.CurrencyContainer = {};
        data.CurrencyContainer.GetOrAddCurrency(SoftCurrency);
    };
    // mended turns a fresh Snapshot into the run that is expected after loading. It matters only
    // for Mended and Whole, so the other rows leave it out.
    const struct {
        std::string text;
        Outcome outcome;
        std::function<void(BattleGameData&)> mended = [](BattleGameData&) {};
    } cases[] = {
        {stored("Version", R"("0.0.1")"), Removed},
        // No run starts from these
        {ToJsonText(Snapshot()).substr(0, 60), KeptAside},
        {R"({"Characters": 4})", KeptAside},
        {R"([])", KeptAside},
        {stored("Level", "-1"), KeptAside},
        {stored("Level", R"("far")"), KeptAside},
        {stored("Characters.0.Health", "0"), KeptAside}, // a dead run
        {stored("Characters.0.IsDead", "true"), KeptAside},
        {stored("Characters", "[]"), KeptAside},
        {stored("Characters.0", "7"), KeptAside},
        {edited({{"Characters.0.Health", R"("abc")"}, {"Characters.0.MaxHealth", "-1"}}), KeptAside}, // no health
        {[] {
             std::string text = ToJsonText(Snapshot());
             // 18 is the length of "EnemiesKilled":0, with its quotes, colon and comma, so the
             // field goes without leaving a stray comma.
             return text.replace(text.find("\"EnemiesKilled\":0,"), 18, "");
         }(),
         KeptAside}, // lacks what every version has held
        // What today's game data lacks: a stage, a weapon's level, a stage long enough
        {stored("Level", "3"), LeftForLater},
        {stored("Characters.0.WeaponsData.0.CurrentLevel", "6"), LeftForLater},
        {stored("Time", "900"), LeftForLater},
        // Odd cells
        {stored("Time", "2147483648"), Mended, [](auto& data) { data.Time = 0; }},
        {stored("Time", "-1"), Mended, [](auto& data) { data.Time = 0; }},
        {stored("CurrencyContainer._currencyDefinitions.0._amount", "3.4e38"), Mended, emptyWallet},
        {stored("CurrencyContainer._currencyDefinitions.0._amount", R"("abc")"), Mended, emptyWallet},
        {stored("CurrencyContainer._currencyDefinitions.0._amount", "-50"), Mended, emptyWallet},
        {stored("Characters.0.Health", R"("abc")"), Mended, [](auto& data) { data.Characters[0].Health = 100; }},
        {stored("Characters.0.Health", "null"), Mended, [](auto& data) { data.Characters[0].Health = 100; }},
        {stored("Characters.0.Health", "2e9"), Mended, [](auto& data) { data.Characters[0].Health = 100; }},
        {replaced(R"("Health":40)", R"("Health":NaN)"), Mended, [](auto& data) { data.Characters[0].Health = 100; }},
        {replaced(R"("x":1.5)", R"("x":-Infinity)"), Mended, [](auto& data) { data.Characters[0].Position.x = 0; }},
        {replaced(R"("Time":28)", R"("Time":1e400)"), Mended, [](auto& data) { data.Time = 0; }},
        {replaced(R"("Equiped":true}])", R"("Equiped":true},])"), Mended, unchanged},
        {replaced(R"("Time":28)", R"("Time":10e9223372036854775807)"), Mended, [](auto& data) { data.Time = 0; }},
        {replaced(R"("IsDead":false)", R"("IsDead":)" + Nested(65)), Mended, unchanged},
        // JSON, and whole
        {replaced(R"("Time":28)", R"("Time":0.01e-9223372036854775807)"), Whole, [](auto& data) { data.Time = 0; }},
        {replaced(R"("RunId":"")", R"("RunId":"","Notes":)" + Nested(65)), Whole, unchanged}, // read as far as it goes
        {replaced(R"("RunId":"")", "\"RunId\":\"\xff\""), Mended, unchanged},
        {replaced(R"("Level":2)", R"("Level":NaN)"), KeptAside},
        {stored("Characters.0.MaxHealth", "0"), Mended, [](auto& data) { data.Characters[0].MaxHealth = 40; }},
        {stored("Characters.0.Position", R"("here")"), Mended, [](auto& data) { data.Characters[0].Position = {}; }},
        {stored("Characters.0.WeaponsData.0.CurrentLevel", "-2"), Mended,
         [](auto& data) { data.Characters[0].WeaponsData.clear(); }},
        {stored("Characters.0.WeaponsData.0.CurrentLevel", "1e9"), Mended,
         [](auto& data) { data.Characters[0].WeaponsData.clear(); }},
        {stored("Characters.0.WeaponsData.0.Type", "99"), Mended,
         [](auto& data) { data.Characters[0].WeaponsData.clear(); }},
        // A weapon listed again keeps the level that the run reached, wherever it stands.
        {stored("Characters.0.WeaponsData.+", R"({"Status": 1, "CurrentLevel": 1, "Type": 2, "Equiped": true})"),
         Mended, unchanged},
        {edited({{"Characters.0.WeaponsData.0.CurrentLevel", "1"},
                 {"Characters.0.WeaponsData.+", R"({"Status": 1, "CurrentLevel": 3, "Type": 2, "Equiped": true})"}}),
         Mended, unchanged},
        {stored("EnemiesKilled", "-7"), Mended, [](auto& data) { data.EnemiesKilled = 0; }},
        {stored("EnemiesKilled", "1e20"), Mended, [](auto& data) { data.EnemiesKilled = 0; }},
        {[] {
             std::string text = ToJsonText(Snapshot());
             // Adds a second EnemiesKilled behind the first. Since the later one counts, the -7 is
             // what gets mended, to 0.
             return text.replace(text.find("\"ChestsOpen\""), 0, "\"EnemiesKilled\":-7,");
         }(),
         Mended, [](auto& data) { data.EnemiesKilled = 0; }}, // the later of a key given twice counts
        {stored("ChestsOpen", "-1"), Mended, [](auto& data) { data.ChestsOpen = 0; }},
        {stored("CurrentXP", "5"), Mended, unchanged}, // as much as the level asks
        {stored("CurrentLevel", "0"), Mended,
         [](auto& data) { data.MaxXP = BattleGameData::MaxXPOfTheLevel; }}, // the level's requirement of the day
        {stored("CurrentLevel", "1e9"), Mended, [](auto& data) { data.MaxXP = BattleGameData::MaxXPOfTheLevel; }},
        {stored("MaxXP", "-3"), Mended, [](auto& data) { data.MaxXP = BattleGameData::MaxXPOfTheLevel; }},
        {stored("LevelUpsOwed", "1"), Mended, unchanged}, // more cards than levels
    };
    // The caller makes the file itself from the path, because the last two cases need something
    // other than plain text there. The validators then run with the same limits for each case:
    // three stages, weapon level 5 and a length of 900.
    const auto launchWith = [this](const auto& makeFile) {
        for (const char* file : {"gameRunCache.json", "gameRunCache.damaged-1.json", "gameRunCache.damaged-2.json"})
            Files::Data().Remove(file);
        makeFile(Files::Data().PathOf("gameRunCache.json"));
        console.errors.clear();
        Relaunch();
        Runs().ValidateStage(3);
        Runs().ValidateWeaponLevels([](WeaponType) { return 5; });
        Runs().ValidateTime(900);
    };
    for (const auto& [text, outcome, mended] : cases) {
        SCOPED_TRACE(text);
        launchWith([&](const std::string&) { Files::Data().Write("gameRunCache.json", text); });
        EXPECT_EQ(Runs().IsGameRunCacheAvailable(), outcome == Mended || outcome == Whole);
        // A mended snapshot is corrected in memory only. The file keeps its odd text until the run
        // is stored again.
        EXPECT_EQ(Files::Data().ReadIfExists("gameRunCache.json"),
                  outcome == Mended || outcome == LeftForLater || outcome == Whole ? std::optional(text)
                                                                                   : std::nullopt);
        EXPECT_EQ(Files::Data().ReadIfExists("gameRunCache.damaged-1.json"),
                  outcome == Mended || outcome == KeptAside ? std::optional(text) : std::nullopt);
        EXPECT_EQ(console.errors.size(), outcome == Mended || outcome == KeptAside ? 1u : 0u);
        if (outcome != Mended && outcome != Whole) {
            EXPECT_EQ(Runs().GetWaveToRestartTime(), 0);
            continue;
        }
        if (!Runs().GetBattleGameData())
            continue;
        // The whole run is compared as text, so a correction that touched a neighbouring field
        // would show.
        EXPECT_EQ(ToJsonText(*Runs().GetBattleGameData()), ToJsonText(changed(mended)));
        // A launch that ends before the run is stored again keeps no second copy.
        Relaunch();
        EXPECT_TRUE(Runs().IsGameRunCacheAvailable());
        // The odd file is still in place, so this launch mends it a second time. As an equal copy
        // already exists, it must not add another.
        EXPECT_FALSE(Files::Data().Exists("gameRunCache.damaged-2.json"));
    }

    // Refused unread
    launchWith([](const std::string& path) { mkfifo(path.c_str(), 0644); });
    EXPECT_THAT(console.errors, testing::ElementsAre(HasSubstr("it is not a regular file")));
    EXPECT_EQ(std::filesystem::status(Files::Data().PathOf("gameRunCache.damaged-1.json")).type(),
              std::filesystem::file_type::fifo);
    launchWith([](const std::string& path) {
        Files::Data().Write("gameRunCache.json", ToJsonText(Snapshot()));
        // 3 GiB, far more than a snapshot needs. The size alone must lead to the refusal, and the
        // file kept aside still has it.
        std::filesystem::resize_file(path, 3ull << 30); // sparse: takes no room
    });
    EXPECT_THAT(console.errors, testing::ElementsAre(HasSubstr("it holds more than")));
    EXPECT_EQ(std::filesystem::file_size(Files::Data().PathOf("gameRunCache.damaged-1.json")), 3ull << 30);
}

// One log line names each odd cell, and the copy kept of the file does not replace an earlier one.
TEST_F(SaveTest, OddCellsAreNamedInOneLine) {
    Json snapshot = ToJson(Snapshot());
    SetValueAt(snapshot, "EnemiesKilled", Json(-7));
    SetValueAt(snapshot, "Characters.0.Health", Json("abc"));
    SetValueAt(snapshot, "CurrencyContainer._currencyDefinitions.0._amount", Json(-50));
    Files::Data().Write("gameRunCache.json", snapshot.Dump());
    // Differs from the new file, so it stands for the remains of another run. The new copy has to
    // take the next free number, 2.
    const std::string earlier = snapshot.Dump() + " and more";
    Files::Data().Write("gameRunCache.damaged-1.json", earlier);
    Relaunch();
    EXPECT_TRUE(Runs().IsGameRunCacheAvailable());
    // Checked with ASSERT, because the loop below reads the first error.
    ASSERT_EQ(console.errors.size(), 1u);
    for (const char* cell : {"EnemiesKilled: -7", "Characters[0].Health", "softcurrency: -50", "damaged-2.json"})
        EXPECT_THAT(console.errors[0], HasSubstr(cell));
    EXPECT_EQ(Files::Data().Read("gameRunCache.damaged-1.json"), earlier);
    EXPECT_EQ(Files::Data().Read("gameRunCache.damaged-2.json"), snapshot.Dump());
}

// What a host lacks for a while does not cost the run, however many days it lasts: the run played meanwhile neither
// settles it nor is stored over it, and the player is told of each store that it is not.
TEST_F(SaveTest, SnapshotThatTodaysDataCannotResumeWaitsForAnotherDay) {
    BattleGameData run = Snapshot();
    run.RunId = "interrupted";
    run.EnemiesKilled = 74;
    Runs().Store(run);
    const std::string stored = Files::Data().Read("gameRunCache.json");
    // Each day lacks one thing that the stored run needs: weapon level 3, a stage longer than 28,
    // or a third stage for index 2. The loop goes on with the same file, so the run has to outlast
    // all three days in a row.
    const struct {
        const char* day;
        int stages, weaponLevels;
        float stageLength;
    } Days[] = {{"weapons of one level", 3, 1, 900}, {"a shorter stage", 3, 3, 20}, {"two stages", 2, 3, 900}};
    for (const auto& [day, stages, weaponLevels, stageLength] : Days) {
        SCOPED_TRACE(day);
        Relaunch();
        int told = 0;
        Runs().OnKeptForLater.Subscribe(Runs(), [&told] { ++told; });
        // The start screen knows the stages; the game scene the rest, once the player has chosen to resume.
        Runs().ValidateStage(stages);
        // With two stages the run is already ruled out here, so nothing can be requested. On the
        // other days the start screen still offers it, and it is turned down only after
        // RequestLoad.
        if (Runs().IsGameRunCacheAvailable()) {
            Runs().RequestLoad();
            Runs().ValidateWeaponLevels([weaponLevels](WeaponType) { return weaponLevels; });
            Runs().ValidateTime(stageLength);
            EXPECT_FALSE(Runs().IsLoadRequested());
            EXPECT_EQ(told, 1); // as the fresh run starts
        }
        EXPECT_TRUE(Runs().IsRunKeptForLater());
        Runs().BeginRun();
        BattleGameData fresh = Snapshot();
        fresh.EnemiesKilled = 6;
        // The run just begun has an id of its own. It tells this run's data apart from the waiting
        // snapshot, whose id is "interrupted".
        fresh.RunId = Runs().CurrentRunId();
        const int toldBefore = told;
        Runs().Store(fresh);
        Runs().Store(fresh);
        // Each store that is turned away raises the event, and here the second is told as well as
        // the first.
        EXPECT_EQ(told, toldBefore + 2);
        EXPECT_EQ(Files::Data().Read("gameRunCache.json"), stored);
        // A payout normally removes the snapshot, but this one belongs to a different run and must
        // stay.
        Runs().ClearSavedData(); // the fresh run's payout
        EXPECT_EQ(Files::Data().Read("gameRunCache.json"), stored);
    }
    Relaunch();
    Runs().ValidateStage(3);
    Runs().RequestLoad();
    Runs().ValidateWeaponLevels([](WeaponType) { return 3; });
    Runs().ValidateTime(900);
    ASSERT_TRUE(Runs().IsLoadRequested());
    EXPECT_EQ(Runs().GetBattleGameData()->EnemiesKilled, 74);
    // Resuming takes over the stored run's id, so its later stores and its payout apply to this
    // file again.
    EXPECT_EQ(Runs().CurrentRunId(), "interrupted");
    EXPECT_FALSE(Runs().IsRunKeptForLater());
    // Waiting for better data is no damage, so not one of the launches logs an error.
    EXPECT_EQ(console.errors.size(), 0u);
}

TEST_F(SaveTest, FullDiskKeepsTheEarlierSnapshot) {
    Runs().Store(Snapshot());
    {
        const Testing::FullDisk full;
        // An empty run, so that it could be told from the earlier one if any of it reached the
        // file.
        Runs().Store(BattleGameData());
    }
    // Counts the first store alone; the refused one must not report success.
    EXPECT_EQ(console.Count("Game Run Cache Saved"), 1);
    EXPECT_EQ(console.errors.size(), 1u);
    Relaunch();
    // Level 2 comes from the first snapshot: the failed store neither emptied nor replaced the
    // file.
    EXPECT_EQ(Runs().GetBattleDataLevel(), 2);
}

TEST_F(SaveTest, SettingsStoreTheirDefaultsAndReachTheMixer) {
    EXPECT_EQ(SoundSettings::BloodLevel(), 3);
    // Reading a setting for the first time also writes its default, so the key exists from then
    // on.
    EXPECT_EQ(Preferences::Get().GetInt("SoundSettings_BloodLevel"), 3);
    SoundSettings::SetMusicVolume(0.5f);
    SoundSettings::SetVoiceVolume(0);
    // The setters write through at once; nothing waits for a later save.
    EXPECT_FALSE(Preferences::Get().HasPendingChanges());
    Relaunch();

    CreateObject("Audio").Add<AudioSettingsLoader>();
    const AudioMixer& mixer = Engine::Get<AudioService>().MasterMixer();
    // Never set in this test, so it shows the default of full volume.
    EXPECT_EQ(mixer.Gain(AudioBus::Sfx), 1);
    // The mixer works in decibels: 20 * log10(0.5) is about -6.02.
    EXPECT_NEAR(*mixer.GetFloat("MusicVolume"), -6.02f, 0.01f);
    // Zero has no finite value in decibels, so silence must come out as a gain of exactly 0.
    EXPECT_EQ(mixer.Gain(AudioBus::Voice), 0);
}

} // namespace
} // namespace Game
