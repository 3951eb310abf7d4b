/*
 * Changes preferences through the running engine or a store of its own, then opens another store
 * on the same folder and checks what it reads. What counts is therefore what reached the disk, not
 * what the first store still holds in memory. Between launches the tests overwrite the files by
 * hand with damaged, padded or very large text. The errors on the console are counted as well,
 * since a loss has to be reported and a harmless gap must not be.
 */
#include "platform/storage/Preferences.h"

#include "support/FullDisk.h"
#include "support/OutsideWorldTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Purse {
    int coins = 0;
    JSON_FIELDS(coins)
};

// The same record, once it has gained a field.
struct PurseWithGems {
    int coins = 0;
    // A default other than 0 can be told from a field that was merely zeroed.
    int gems = 5;
    JSON_FIELDS(coins, gems)
};

class PreferencesTest : public OutsideWorldTest {
protected:
    // A fresh store with nothing but the folder to go by. Opening one can itself change the
    // folder: it moves a damaged file aside.
    PreferenceStore NextLaunch() const { return PreferenceStore(dataFolder); }

    Preferences& preferences = Preferences::Get();
};

TEST_F(PreferencesTest, ChangesReachTheDiskWithinASecondOnFocusLossAndOnQuit) {
    preferences.SetString("name", "Wade");
    RunFrames();
    // Set some frames after the name, so one second from here has to be enough for both changes.
    preferences.SetFloat("volume", 0.3f);
    RunSeconds(1);
    EXPECT_EQ(NextLaunch().GetString("name"), "Wade");
    EXPECT_EQ(NextLaunch().GetFloat("volume"), 0.3f);

    preferences.SetInt("stage", -2);
    // No frame runs between the change and the check: the loss of focus itself has to write.
    engine.SetFocus(false);
    EXPECT_EQ(NextLaunch().GetInt("stage"), -2);

    preferences.DeleteKey("stage");
    engine.Quit();
    // Had the deletion not reached the disk, -2 would come back instead of the fallback 7.
    EXPECT_EQ(NextLaunch().GetInt("stage", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAndTheGoodCopyTakesItsPlace) {
    preferences.SetInt("stage", 2);
    preferences.Flush();
    // The first is cut off in the middle; the second is whole JSON, but not an object. Both count
    // as damage.
    for (const char* damage : {"{\"stage\": 3", "[]"}) {
        dataFolder.Write("preferences.json", damage);
        EXPECT_EQ(NextLaunch().GetInt("stage"), 2);
    }
    EXPECT_EQ(NextLaunch().GetInt("stage"), 2) << "although neither launch lived to write anything";
    EXPECT_EQ(dataFolder.Read("preferences.damaged-1.json"), "{\"stage\": 3");
    EXPECT_EQ(dataFolder.Read("preferences.damaged-2.json"), "[]");
    // Two damaged launches, two errors: the third launch found a good file and had nothing to
    // report.
    EXPECT_EQ(console.errors.size(), 2u);
}

TEST_F(PreferencesTest, SoIsADamagedRecord) {
    preferences.SetString("purse", ToJsonText(Purse{40}));
    preferences.Flush();
    // The file itself parses. What is cut short is the JSON text inside its entries, so the damage
    // shows when a record is read, not when the store opens.
    dataFolder.Write("preferences.json", R"({"purse": "{\"coins\": [41", "other": "{"})");

    PreferenceStore store = NextLaunch();
    // The 40 has to come from the earlier good copy, as the file just written says 41.
    EXPECT_EQ(store.GetRecord<Purse>("purse").value().coins, 40);
    EXPECT_THAT(dataFolder.Read("preferences.damaged-1.json"), HasSubstr("[41"));
    EXPECT_FALSE(store.GetRecord<Purse>("other"));
    EXPECT_FALSE(store.GetRecord<Purse>("never written"));
    // Three lookups failed to find a whole record in the file, but an entry that was never written
    // is no damage and adds no error.
    EXPECT_EQ(console.errors.size(), 2u);
}

// Only what every version of a record has held must be there: a field that came later takes its default.
TEST_F(PreferencesTest, ARecordFromBeforeAFieldWasAddedIsWhole) {
    constexpr std::string_view EveryVersion[] = {"coins"};
    preferences.SetString("purse", ToJsonText(Purse{40}));
    preferences.Flush();
    const std::optional<PurseWithGems> older = NextLaunch().GetRecord<PurseWithGems>("purse", EveryVersion);
    EXPECT_EQ(older.value().coins, 40);
    EXPECT_EQ(older.value().gems, 5);
    EXPECT_TRUE(console.errors.empty());

    // Without coins, which the list requires, the whole record counts as damaged and the older
    // copy answers with its 40.
    dataFolder.Write("preferences.json", R"({"purse": "{\"gems\": 7}"})");
    EXPECT_EQ(NextLaunch().GetRecord<PurseWithGems>("purse", EveryVersion).value().coins, 40);
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("coins is missing")));
}

// A file is refused only far beyond what the game stores, and a flush that would pass that bound keeps the old file, so
// whatever the store writes, the next launch reads.
TEST_F(PreferencesTest, WhatTheStoreWritesTheNextLaunchReads) {
    Json filler = Json::Array();
    // Ten digits and a comma make 11 bytes, so 94'545 numbers take 1'039'995 bytes, just under the
    // 1'048'576 asserted below.
    for (int i = 0; i < 1'040'000 / 11; ++i)
        filler.Add(1'000'000'000 + i);
    const std::string compact = Json().Set("stage", 2).Set("filler", filler).Dump();
    ASSERT_LT(compact.size(), 1u << 20);
    // 1.5 MiB of blanks, which JSON allows after a document.
    const std::string padded = Json().Set("stage", 4).Dump() + std::string(3 << 19, ' ');
    for (const auto& [file, stage] : {std::pair(compact, 2), std::pair(padded, 4)}) {
        // With both copies alike, a file that was refused could not be rescued by the other one
        // unnoticed.
        for (const char* name : {"preferences.json", "preferences.backup.json"})
            dataFolder.Write(name, file);
        EXPECT_EQ(NextLaunch().GetInt("stage"), stage);
    }

    dataFolder.Write("preferences.json", compact);
    PreferenceStore store = NextLaunch();
    store.SetInt("stage", 3);
    ASSERT_TRUE(store.Flush());
    EXPECT_GT(dataFolder.Read("preferences.json", PreferenceStore::MostBytes).size(), 1u << 20); // written indented
    EXPECT_EQ(NextLaunch().GetInt("stage"), 3);

    // The value alone is as long as the bound, so its key and quotes already push the file past
    // it.
    store.SetString("name", std::string(PreferenceStore::MostBytes, 'w'));
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(NextLaunch().GetInt("stage"), 3);
    EXPECT_FALSE(NextLaunch().HasKey("name"));
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("more than the 2097152 that are read back")));
}

// A file that was read is written again, compact where its indentation would pass the bound: the changes reach the
// disk, and the next launch reads them. Nothing written passes the bound, not even a damaged entry's copy.
TEST_F(PreferencesTest, WhatALaunchReadsItCanWrite) {
    Json filler = Json::Array();
    // A zero and its comma take two bytes when compact, 1.9 million in all, but a whole indented
    // line otherwise.
    for (int i = 0; i < 950'000; ++i)
        filler.Add(0);
    const std::string compact = Json().Set("stage", 2).Set("purse", R"({"coins": [41)").Set("filler", filler).Dump();
    ASSERT_LT(compact.size(), PreferenceStore::MostBytes);
    ASSERT_GT(Json::Parse(compact).Dump(/*indented=*/true).size(), 3 * PreferenceStore::MostBytes);
    for (const char* name : {"preferences.json", "preferences.backup.json"})
        dataFolder.Write(name, compact);

    PreferenceStore store = NextLaunch();
    EXPECT_FALSE(store.GetRecord<Purse>("purse"));
    store.SetInt("stage", 3);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(NextLaunch().GetInt("stage"), 3);
    for (const char* name : {"preferences.json", "preferences.backup.json", "preferences.damaged-1.json"}) {
        const std::string written = dataFolder.Read(name, PreferenceStore::MostBytes);
        EXPECT_EQ(Json::Parse(written)["filler"].Size(), 950'000u) << name;
    }
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("The saved entry purse")));
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceLosesNothingAndIsTriedAgain) {
    preferences.SetInt("stage", 1);
    preferences.Flush();
    preferences.SetInt("stage", 2);
    {
        const Testing::FullDisk full;
        // Three times the second within which a change is due on the disk, yet a single error is
        // expected.
        RunSeconds(3);
    }
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("not being saved")));
    EXPECT_EQ(NextLaunch().GetInt("stage"), 1);

    RunSeconds(1);
    EXPECT_EQ(NextLaunch().GetInt("stage"), 2);
}

} // namespace
} // namespace Platform
