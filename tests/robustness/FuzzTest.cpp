/*
 * Launches the game on an installation whose files have been damaged, lets a simulated player go
 * wherever it leads and judges how the launch ended. The Fuzz tests take their damage from a
 * Mutator seeded with the round, while the FuzzFindings tests write fixed values at named paths.
 * Tests that need progress let one veteran installation play first and copy its data into a new
 * installation for each case. Checks made during a launch report by throwing a Failure. The chat's
 * answers and the level sheet go straight to the code that reads them.
 */
#include "companion/chat/LLMRequestService.h"
#include "core/currency/CurrencyService.h"
#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "enemies/waves/LevelSheet.h"
#include "platform/base/Text.h"
#include "playtest/Eyes.h"
#include "playtest/JsonPath.h"
#include "robustness/Installation.h"
#include "robustness/Mutator.h"
#include "support/EngineTest.h"

// Damaged data from outside. The game may play on, fall back or refuse it on the screen, but it may not crash, hang,
// throw or leave the player waiting. CINDERVALE_ROUNDS=N repeats the round that a failure names.
namespace Testing {
namespace {

constexpr const char* DatabaseFile = "GameData/cindervale.json";
constexpr const char* SaveFile = "preferences.json";

// A refusal counts as a good end, so the player has to recognise it by its text on the screen.
bool HasRefused() {
    return IsTextVisible("The game data could not be loaded") || IsTextVisible("Update Needed");
}

// One that names the malformed attribute is the clear error that was asked for.
void FailOnException(const Session& session) {
    const std::string& line = session.FirstException();
    if (!line.empty() && !Contains(line, "GameParameters, row "))
        throw Failure(line);
}

// Start-up may end in a scene that takes input, in a refusal or in a question first. After that a
// few moments of play bring out damage that loading alone does not show.
void PlayWhateverComes(Session& session) {
    const auto hasArrived = [] { return SceneTakesInput("GameScene") || SceneTakesInput("MainMenu") || HasRefused(); };
    session.Until([&] { return hasArrived() || CanTap("Yes"); }, 20, "start-up");
    // The question stands between start-up and the scene, so it is answered before waiting for the
    // scene itself.
    if (CanTap("Yes"))
        Play(session, "press \"Yes\"");
    session.Until(hasArrived, 20, "a scene");
    if (HasRefused())
        return;
    try {
        // In the menu random input is enough; in a run the bot has to play for the waves and
        // level-ups to come.
        Play(session, SceneTakesInput("MainMenu") ? "monkey 10" : "bot 8");
    } catch (const Failure& failure) {
        // Rows out of their order may stop the clock until a kill that the bot cannot make; the player can still
        // leave the run.
        if (!Contains(failure.what(), "the run clock has stopped for good"))
            throw;
        Play(session, "press @pause\npress @leave\nuntil scene MainMenu");
    }
    // Last, so that an exception the game survived without any visible harm still fails the
    // launch.
    FailOnException(session);
}

// Brings rows of any stage, any weapons and a few level-ups into the first seconds, where a short launch meets them.
Json Condensed(Json database, Mutator& dice) {
    std::vector<Json> rows;
    for (const Json& level : database["LevelData"])
        rows.insert(rows.end(), level["Data"].begin(), level["Data"].end());
    // Whole numbers are divided here, so the twelve rows come three at a time, at the seconds 0,
    // 1, 2 and 3. Each is a copy, and one row may be drawn more than once.
    Json waves = Json::Array();
    for (int i = 0; i < 12; ++i)
        waves.Add(Json(dice.AnyOf(rows)).Set("Time", i / 3));
    SetValueAt(database, "LevelData.0.Data", waves);

    for (const char* slot : {"0.Weapon1", "0.Weapon2", "1.Weapon1", "1.Weapon2"}) {
        const Json& weapons = database["AbilitiesData"][0]["data"];
        // Copied out before SetValueAt changes the database that the reference above points into.
        // The lookup is made anew for each slot.
        const Json weapon = dice.AnyOf(std::vector(weapons.begin(), weapons.end()))["level_sprite"];
        SetValueAt(database, fmt::format("CharacterData.0.Data.{}", slot), weapon);
    }
    // One point of experience is enough for each of the first three levels.
    for (int level = 0; level < 3; ++level)
        SetValueAt(database, fmt::format("LevelingData.0.Data.{}.XpToCollect", level), 1);
    return database;
}

// Gives every round an installation of its own, so that one round's damage cannot reach the next.
// The round seeds both the mutator and the launch, which is what makes a failure repeatable from
// its number, and the mutator's story tells what it changed.
void Fuzz(int usualRounds, const std::function<void(const Installation&, Mutator&)>& damage) {
    for (const int round : Rounds(usualRounds)) {
        const Installation game;
        Mutator mutator(round);
        damage(game, mutator);
        EXPECT_THAT(game.Launch(PlayWhateverComes, round), EndedWell()) << "round " << round << ":\n"
                                                                        << mutator.Story();
    }
}

// The file must still be whole JSON when it gets here, because it is parsed before it is changed.
void Damage(const Folder& folder, std::string_view file, Mutator& mutator) {
    folder.Write(file, mutator.MutateJson(Json::Parse(folder.Read(file))));
}

TEST(Fuzz, GameDatabase) {
    Fuzz(6, [](const Installation& game, Mutator& mutator) {
        // Condensed first and damaged afterwards, so that the damage can also fall on the rows
        // that were brought forward.
        const Json database = Condensed(Json::Parse(game.backend.Read(DatabaseFile)), mutator);
        game.backend.Write(DatabaseFile, mutator.MutateJson(database));
    });
}

TEST(FuzzFindings, InTheGameDatabase) {
    // A path leads through keys and indexes, and "key=..." picks the entry of a list whose key has
    // that value. The value is JSON text: with inner quotes it becomes a string, without them a
    // number.
    constexpr struct {
        const char *path, *value;
    } Findings[] = {
        {"GameParameters.0.data.key=UsePredefinedBanters.value", R"("0.5")"},         // the loading screen never ended
        {"GameParameters.0.data.key=PreLevelUpVFXDuration.value", R"("2147483647")"}, // the first level-up never ended
        {"CollectiblesLevelDataArray.0.Data.0.Amount", "100000"},                     // the run took minutes to start
        {"CameraSettings.0.data.0.CameraOffsetY", "2147483647"},    // an overflow in the order of drawing
        {"AbilitiesData.0.data.0.level_baseDamage", "-2147483648"}, // an overflow in an enemy's health
    };
    for (const auto& [path, value] : Findings) {
        const Installation game;
        Json database = Json::Parse(game.backend.Read(DatabaseFile));
        // Parsed rather than inserted as text, so the document stays well-formed and only the
        // value is wrong.
        SetValueAt(database, path, Json::Parse(value));
        game.backend.Write(DatabaseFile, database.Dump());
        EXPECT_THAT(game.Launch(PlayWhateverComes), EndedWell()) << path << " = " << value;
    }
}

TEST(FuzzFindings, InTheRemoteConfiguration) {
    for (const char* latest : {R"("")", R"("-1")"}) { // the version check ended in an exception
        const Installation game;
        Json configuration = Json::Parse(game.backend.Read("remote-config.json"));
        SetValueAt(configuration, "latest_version", Json::Parse(latest));
        game.backend.Write("remote-config.json", configuration.Dump());
        EXPECT_THAT(game.Launch(PlayWhateverComes), EndedWell()) << "latest_version = " << latest;
    }
}

TEST(Fuzz, StageSetup) {
    Fuzz(3, [](const Installation& game, Mutator& mutator) { Damage(game.backend, "GameData/stages.json", mutator); });
}

TEST(Fuzz, RemoteConfiguration) {
    Fuzz(3, [](const Installation& game, Mutator& mutator) { Damage(game.backend, "remote-config.json", mutator); });
}

TEST(Fuzz, Snapshot) {
    // Played once, outside the rounds, since it is only read from afterwards.
    const Installation veteran;
    veteran.PlayIn();
    Fuzz(3, [&](const Installation& game, Mutator& mutator) {
        game.CopyDataOf(veteran);
        Damage(game.data, GameRunService::CacheFile, mutator);
    });
}

TEST(FuzzFindings, InTheSnapshot) {
    // These values are well-formed and of the right type but too large for what is done with them.
    // 3e38 still fits a float, for instance, while 2147483648 is one more than an int can hold.
    // None of them may cost the player the snapshot, hence false throughout.
    constexpr struct {
        const char *path, *value;
        bool isRefused;
    } Findings[] = {
        {"Characters.0.Position.y", "3e38", false}, // the endless ground counted past the int's limits
        {"Time", "2147483648", false},              // the analytics' pulses never caught up with the clock
        {"Time", "5000", false},                    // a run resumed after its stage had ended
        {"CurrencyContainer._currencyDefinitions.0._amount", "3.4e38", false}, // paid into the save at the run's end
    };
    const Installation veteran;
    veteran.PlayIn();
    for (const auto& [path, value, isRefused] : Findings) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value));
        const Installation game;
        game.CopyDataOf(veteran);
        Json snapshot = Json::Parse(game.data.Read(GameRunService::CacheFile));
        SetValueAt(snapshot, path, Json::Parse(value));
        game.data.Write(GameRunService::CacheFile, snapshot.Dump());
        // The balance is read after the play, within the same launch, because an amount from the
        // snapshot reaches the save when the run ends.
        const Outcome outcome = game.Launch([](Session& session) {
            PlayWhateverComes(session);
            for (const auto currency : {CurrencyIds::SoftCurrency, CurrencyIds::HardCurrency})
                if (!(Services::Get<CurrencyService>().GetCurrencyAmount(currency).Amount() < 1e6f))
                    throw Failure(fmt::format("the save holds {}", ToJsonText(Services::Get<SaveService>().Record())));
        });
        EXPECT_THAT(outcome, EndedWell());
        // Checks both ways: a snapshot set aside without need fails just as one that should have
        // been and was not.
        EXPECT_EQ(Contains(outcome.output, "cannot be used and is kept"), isRefused) << outcome.output;
    }
}

TEST(Fuzz, Save) {
    const Installation veteran;
    veteran.PlayIn();
    // Without a snapshot there is no run to resume, and the launch depends on the save alone.
    veteran.data.Remove(GameRunService::CacheFile);
    Fuzz(3, [&](const Installation& game, Mutator& mutator) {
        game.CopyDataOf(veteran);
        Json preferences = Json::Parse(game.data.Read(SaveFile));
        // The save is JSON text stored as a string inside the preferences, so it is parsed a
        // second time.
        const Json save = Json::Parse(preferences[SaveService::SaveDataKey].AsText());
        // Damage to the inner text leaves the preferences around it readable, so it is the save's
        // own reader that meets it.
        game.data.Write(SaveFile, preferences.Set(SaveService::SaveDataKey, mutator.MutateJson(save)).Dump());
        // In about one round of three the outer file is damaged on top of that.
        if (mutator.AnyOf(std::array{true, false, false}))
            Damage(game.data, SaveFile, mutator);
    });
}

// In both copies of the save, each cost the whole save: the menu showed no coins and no nuggets, or the spire was lost.
TEST(FuzzFindings, InTheSave) {
    // 65 lists, each inside the one before: properly closed, so that the depth is the one thing
    // wrong with it.
    const std::string tooDeep = std::string(65, '[') + std::string(65, ']');
    const std::string Findings[][2] = {
        {"HasPurchasedAnyProduct", R"("yes")"},
        {"LongestSurvivalTimePerStage._array.0.Value", R"("fast")"},
        {"UnlockedStages._array.0", R"("town")"},
        {"SpireUpgrades", R"("none")"},
        {"Currencies._currencyDefinitions.0._amount", R"("abc")"},
        {"Currencies._currencyDefinitions.1._amount", "1e300"},
        // Not JSON, as a script may leave it
        {"Currencies._currencyDefinitions.1._amount", "NaN"},
        {"Currencies._currencyDefinitions.0._amount", "Infinity"},
        {"Currencies._currencyDefinitions.1._amount", "1e400"},
        {"SpireUpgrades._array.0.Key", R"("Health\ud800")"},
        {"HasPurchasedAnyProduct", "false,"},
        {"SpireUpgrades._count", "-1"},
        // Deeper than a document may be
        {"HasPurchasedAnyProduct", tooDeep},
        {"Notes", tooDeep},
    };
    const Installation veteran;
    veteran.PlayIn();
    veteran.data.Remove(GameRunService::CacheFile);
    for (const auto& [path, value] : Findings) {
        SCOPED_TRACE(fmt::format("{} = {}", path, value));
        const Installation game;
        game.CopyDataOf(veteran);
        Json preferences = Json::Parse(game.data.Read(SaveFile));
        Json save = Json::Parse(preferences[SaveService::SaveDataKey].AsText());
        // Some of the values are not JSON and could not be set as such. A marker takes the place
        // first, and its quoted, escaped form is then swapped for the raw text. "false,", for
        // example, leaves a stray comma behind.
        SetValueAt(save, path, Json("\x01"));
        std::string text = save.Dump();
        text.replace(text.find(Json("\x01").Dump()), Json("\x01").Dump().size(), value);
        preferences.Set(SaveService::SaveDataKey, text);
        // Both copies get the same damage, or the good one would simply replace the other and
        // nothing would be lost.
        for (const char* file : {SaveFile, "preferences.backup.json"})
            game.data.Write(file, preferences.Dump());
        // The entry with index 1 is the soft currency. When it is damaged the hard currency has to
        // be intact, and otherwise the soft one.
        const bool isSoftLost = Contains(path, "1._amount");
        // Only where the whole record is replaced. A bad key or count inside it must not empty the
        // upgrades.
        const bool isSpireLost = path == "SpireUpgrades";
        const Outcome outcome = game.Launch([isSoftLost, isSpireLost](Session& session) {
            session.Launch();
            session.Until([] { return SceneTakesInput("MainMenu"); }, 20, "the menu");
            CurrencyService& bank = Services::Get<CurrencyService>();
            const auto has = [&bank](const char* currency, float amount) {
                return bank.GetCurrencyAmount(currency).Amount() >= amount;
            };
            // The currency that may be lost is still asked for at least 0, which a negative amount
            // or NaN would fail.
            if (!has(CurrencyIds::HardCurrency, isSoftLost ? 20000 : 0) ||
                !has(CurrencyIds::SoftCurrency, isSoftLost ? 0 : 20000) ||
                Services::Get<SaveService>().Record().SpireUpgrades.IsEmpty() != isSpireLost)
                throw Failure(fmt::format("the save holds {}", ToJsonText(Services::Get<SaveService>().Record())));
        });
        EXPECT_THAT(outcome, EndedWell());
        // The whole output is counted, so a loss reported twice fails, and so does any other line
        // printed on the way.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output; // the one line of its loss
    }
}

// Each answer that is understood also goes into the open chat, to be laid out and drawn.
TEST(Fuzz, ChatAnswer) {
    const Json answer = Json::Parse(R"({"id": "1", "created": 1767268800, "model": "any", "choices": [{"index": 0,
        "message": {"role": "assistant", "content": "*nods* \"Ride on.\" \ud83d\ude00"}, "finish_reason": "stop"}]})");
    for (const int round : Rounds(1)) {
        const auto chat = [&](Session& session) {
            // The chat must be open for the answers to be drawn, and with the network off no real
            // answer comes between them.
            Play(session, "until scene GameScene\nbot 1\npress @chat\nwait 1\nnetwork off");
            Mutator mutator(round);
            for (int i = 0; i < 100; ++i) {
                // Odd turns change the values within the JSON, even ones the raw bytes, which may
                // no longer parse at all.
                const std::string text = i % 2 ? mutator.MutateJson(answer) : mutator.MutateBytes(answer.Dump());
                Services::Get<LLMRequestService>().HandleHttpResponse(text, /*isError=*/false, {});
                // One frame per answer, so that its text is laid out before the next one arrives.
                session.RunFrame();
            }
            // After a hundred damaged answers the chat must still close and the run go on.
            Play(session, "press @chat-close\nbot 1");
            FailOnException(session);
        };
        EXPECT_THAT(Installation().Launch(chat), EndedWell()) << "round " << round;
    }
}

TEST(Fuzz, LevelSheet) {
    // The seed holds what a reader of such sheets may stumble over: both kinds of line ending,
    // commas inside quotes, a thousands separator, a malformed number and empty fields. The
    // mutations start from there.
    constexpr const char* Sheet =
        "Time,Name\r\n"
        "12.0,\"Fox, quick\",\"1,200\",2,0.5,60,22,1,90,10,2.5,5,Arc,MoveToTheTop,Die,Mode1\r\n"
        "1-,Crow,0,0,0,0,0,0,0,0,0,0,,,,\n";
    for (const int round : Rounds(3)) {
        Mutator mutator(round);
        for (int i = 0; i < 200; ++i) {
            // Made anew for each sheet, so that the errors counted below are this sheet's alone.
            const ConsoleCapture console;
            const std::string sheet = mutator.MutateBytes(Sheet);
            try {
                // A sheet may be read or refused. If it is read, its numbers have to be finite, as
                // text such as "inf" or "nan" can pass for a number.
                for (const EnemyWave& row : ParseCSVToLevelData(sheet).Data)
                    EXPECT_TRUE(std::isfinite(row.SpawnInterval) && std::isfinite(row.EnemySpeed)) << sheet;
            } catch (const std::invalid_argument&) {
                // A refusal has to be this exception, with one error on the console; any other
                // exception leaves the loop and fails the test.
                EXPECT_EQ(console.errors.size(), 1u) << sheet;
            }
        }
    }
}

} // namespace
} // namespace Testing
