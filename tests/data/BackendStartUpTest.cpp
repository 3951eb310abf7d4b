/*
 * Checks the steps a launch takes with its back end: the version fetch, the device's type, and the
 * choice of a configuration variant that names the game database and the stage setup. Most tests
 * publish a document into the hosted folder, launch, and compare the three resulting names, with
 * what was kept in the preferences carrying over from one launch to the next. The rest cover
 * remote values, the graphics quality, the frame rate cap and the dialog that forces an update.
 */
#include <set>

#include "core/settings/Settings.h"
#include "core/time/TimeService.h"
#include "data/DataTest.h"
#include "data/backend/FirebaseInitializer.h"
#include "data/backend/RemoteConfigManager.h"
#include "data/backend/RemoteConfigService.h"
#include "data/backend/VersionChecker.h"
#include "data/device/DeviceManager.h"
#include "data/device/GameTweakManager.h"
#include "platform/hosted/Device.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"

namespace Game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

class BackendStartUpTest : public DataTest {
protected:
    // The steps of a launch that end in the three names.
    ConfigurationNames Launch() {
        // Shutting the services down first makes each call a fresh launch within one test. The
        // device type must be loaded before the configuration, since it decides whether the
        // production list or the internal one applies.
        Services::Shutdown();
        Await(FirebaseInitializer::InitializeFirebaseAsync());
        Await(DeviceManager::Instance()->StartLoadingDeviceIDsAsync());
        return Await(RemoteConfigManager::Instance()->LoadRemoteConfigDataAsync());
    }

    // The argument configs is pasted in as JSON text, so it has to be a whole array. The
    // definitions "bare", without database names, and "sly", whose name climbs out of its folder,
    // are there to be refused.
    static Json Variants(const std::string& version, const std::string& configs) {
        return Json::Parse(fmt::format(R"({{"version": "{}", "configs": {}, "stageSetupGSNAME": "setup",
            "configDefinitions": [{{"name": "a", "dbNames": ["db-a", "spare"]}}, {{"name": "b", "dbNames": ["db-b"]}},
                                  {{"name": "bare"}}, {{"name": "sly", "dbNames": ["../db"]}}]}})",
                                       version, configs));
    }

    void Publish(const Json& production, const Json& internal = {}) {
        hosted.Write("remote-config.json",
                     Json().Set("source_config_production", production).Set("source_config_internal", internal).Dump());
    }
};

TEST_F(BackendStartUpTest, TheBuiltInBackEndStartsWithoutAComplaint) {
    // Replaces the loopback server of the fixture with the default back end.
    Engine::Install<Backend>();
    EXPECT_THAT(Launch(), FieldsAre("standard", "cindervale", "stages"));
    FindFirst<VersionChecker>()->Initialize();
    RunSeconds(1);

    EXPECT_EQ(console.Count("App is up to date"), 1);
    EXPECT_THAT(console.warnings, IsEmpty());
    EXPECT_THAT(console.errors, IsEmpty());
}

TEST_F(BackendStartUpTest, TheFetchIsTriedFiveTimes) {
    // Four answers of 503 use up the count, so the fifth request gets the 200. That leaves four
    // retry lines and no error.
    int refusals = 4;
    const Testing::LoopbackServer flaky([&refusals](const auto&) -> Testing::LoopbackServer::Response {
        return {.Status = refusals-- > 0 ? 503 : 200, .Body = R"({"latest_version": "1.2"})"};
    });
    UseServer(flaky);
    EXPECT_EQ(Await(FirebaseInitializer::InitializeFirebaseAsync()), "1.2");
    EXPECT_EQ(console.Count("failed. Retrying in 1 seconds..."), 4);
    EXPECT_THAT(console.errors, IsEmpty());

    Http::Get().SetReachable(false);
    EXPECT_EQ(Await(FirebaseInitializer::InitializeFirebaseAsync()), std::nullopt);
    // The count includes the four lines from above. With no connection all five attempts fail and
    // each logs its retry line, the last one too, before the single error.
    EXPECT_EQ(console.Count("failed. Retrying in 1 seconds..."), 4 + 5);
    EXPECT_THAT(console.errors, ElementsAre("[Firebase] Failed to fetch data after multiple attempts."));
}

TEST_F(BackendStartUpTest, AVariantIsKeptUntilTheListChangesItsVersion) {
    Publish(Variants("2", R"(["a"])"));
    EXPECT_THAT(Launch(), FieldsAre("a", "db-a", "setup"));

    // The version is still "2", so the kept "a" stands although the list now offers just "b".
    Publish(Variants("2", R"(["b"])"));
    EXPECT_EQ(Launch().configName, "a");

    // Going from "2" down to "1" draws again: a version that differs is enough, it need not be
    // higher.
    Publish(Variants("1", R"(["b"])"));
    EXPECT_EQ(Launch().configName, "b");

    // The replaced name is kept like a drawn one, and the unchanged version "1" lets it survive
    // the launch, even though the list does not offer it.
    RemoteConfigManager::ReplaceRemoteConfigDataName("a");
    EXPECT_EQ(Launch().configName, "a");

    // Each of the thirty versions differs from the one before and so forces a new draw. With even
    // odds, one of the three values would be missing in about one run of sixty thousand.
    std::set<std::string> drawn;
    for (int version = 10; version < 40; ++version)
        drawn.insert(
            RemoteConfigManager::ChooseRandomStringIfNotExist(std::to_string(version), {"x", "y", "z"}, "key"));
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(BackendStartUpTest, ReadsWaitForTheActivationThatTheServiceStartsWith) {
    // The group "ads" takes keys that start with "ads_", so neither "ads" itself nor "adsx_rate"
    // belongs to it.
    hosted.Write("remote-config.json", R"({"ads": "off", "ads_rate": 0.5, "ads_": "", "adsx_rate": "1"})");
    auto& remote = Services::Get<RemoteConfigService>();
    EXPECT_TRUE(remote.IsActivating());

    // Nothing was active before the service's own fetch, so only a read that waits finds the value.
    EXPECT_EQ(Await(remote.GetRaw("ads_rate")), "0.5");
    EXPECT_FALSE(remote.IsActivating());
    EXPECT_THAT(Await(remote.GetGroup("ads")), ElementsAre(Pair("ads_", ""), Pair("ads_rate", "0.5")));
    // An empty value is listed in its group, but a read of the single key treats it as absent and
    // logs an error.
    EXPECT_EQ(Await(remote.GetRaw("ads_")), std::nullopt);
    EXPECT_THAT(console.errors, ElementsAre("RemoteConfigService: key 'ads_' loaded returned empty"));
}

TEST_F(BackendStartUpTest, AVariantsOwnParametersReadAsTheirTypes) {
    Publish(Json::Parse(R"({"version": "1", "configs": ["a"], "stageSetupGSNAME": "stages", "configDefinitions": [
        {"name": "a", "dbNames": ["cindervale"], "gameParameters": {"Speed": "1.5", "On": "TRUE", "Count": "many"}}]})"));
    RemoteConfigManager& manager = *RemoteConfigManager::Instance();
    // The odd starting values, 9 here and 7 for the count below, show that a failed read sets its
    // output to 0 and does not leave it alone.
    float speed = 9;
    EXPECT_FALSE(manager.TryGetRemoteConfigParameterAsFloat("Speed", speed)) << "before a variant is chosen";
    EXPECT_EQ(speed, 0);

    Launch();
    bool isOn = false;
    int count = 7;
    double exact = 0;
    EXPECT_TRUE(manager.TryGetRemoteConfigParameterAsFloat("Speed", speed));
    EXPECT_TRUE(manager.TryGetRemoteConfigParameterAsBool("On", isOn));
    EXPECT_TRUE(manager.TryGetRemoteConfigParameter("Speed", exact));
    EXPECT_FALSE(manager.TryGetRemoteConfigParameterAsInt("Count", count));
    EXPECT_EQ(std::tie(speed, isOn, exact, count), std::tuple(1.5f, true, 1.5, 0));
    EXPECT_EQ(manager.GetRemoteConfigParameter("Missing"), std::nullopt);
}

TEST_F(BackendStartUpTest, WithoutAVariantItGoesOnWithTheShippedNames) {
    constexpr const char* GoingOn = "Going on with the game database \"cindervale\" and the stage setup \"stages\" of "
                                    "the back end, or their shipped copies where it cannot give them.";
    Http::Get().SetReachable(false);
    EXPECT_THAT(Launch(), FieldsAre("shipped", "cindervale", "stages"));
    Http::Get().SetReachable(true);

    // A configuration cut in half cannot be read at all; the documents of the shipped names still come from the host.
    const std::string whole = Files::Content().Read("backend/remote-config.json");
    hosted.Write("remote-config.json", whole.substr(0, whole.size() / 2));
    EXPECT_THAT(Launch(), FieldsAre("shipped", "cindervale", "stages"));
    EXPECT_THAT(console.errors, Contains(HasSubstr(GoingOn)));

    // A version or a name that would outgrow the preferences.
    const std::string huge(1'100'000, '7');
    // In order: documents that are no object, an empty list, a name without a definition, one
    // without databases, one with an unsafe database name, an oversized version and an oversized
    // name. The last list also holds the valid "a" and is refused as a whole, so the result does
    // not hang on the draw.
    for (const Json& list : {Json(""), Json("{"), Json(7), Variants("1", "[]"), Variants("2", R"(["undefined"])"),
                             Variants("3", R"(["bare"])"), Variants("4", R"(["sly"])"), Variants(huge, R"(["a"])"),
                             Variants("5", fmt::format(R"(["a", "{}"])", huge))}) {
        console.errors.clear();
        Publish(list);
        EXPECT_THAT(Launch(), FieldsAre("shipped", "cindervale", "stages")) << list.Dump().substr(0, 200);
        EXPECT_THAT(console.errors, Contains(AllOf(HasSubstr("No variant can be chosen"), HasSubstr(GoingOn))));
        // A refused list must leave nothing oversized behind in the preferences.
        EXPECT_LT(Preferences::Get().GetString("REMOTECONFIGVERSION").size(), 10u);
        EXPECT_LT(Preferences::Get().GetString("REMOTECONFIGNAME").size(), 10u);
    }
}

TEST_F(BackendStartUpTest, ARegisteredDeviceGetsTheTeamsListAtItsNextLaunch) {
    Publish(Variants("1", R"(["a"])"), Variants("team", R"(["b"])"));
    EXPECT_EQ(Launch().configName, "a");
    EXPECT_EQ(DeviceManager::Instance()->CurrentDeviceType, "Production");

    // Registering the device moves it to the internal list. Its version "team" differs from the
    // kept "1", so "b" is drawn.
    Await(DeviceManager::WriteDeviceDataAsync());
    EXPECT_EQ(Launch().configName, "b");

    // A registration that cannot be parsed counts as none: the device is back on the production
    // list, whose version differs again.
    hosted.Write("GameData/GameParams/Sandbox/TeamDeviceList/" + Device::Get().UniqueId() + ".json", "{\"deviceTy");
    EXPECT_EQ(Launch().configName, "a");

    Await(DeviceManager::WriteDeviceDataToFirebase("../../GPUList"));
    EXPECT_THAT(console.errors, Contains(HasSubstr("unsafe device id")));
}

TEST_F(BackendStartUpTest, OnlyAListedGraphicsProcessorGetsHighQuality) {
    Device::Get().graphicsDeviceName = "Anvil 9";
    // Names must match exactly, including case and trailing spaces. The first case raises the
    // level to 2, so the zeros after it show that a device no longer listed, or a list that cannot
    // be read, lowers it again.
    const std::pair<const char*, int> cases[] = {
        {R"({"HighEndGPUs": ["Other", "Anvil 9"]})", 2}, {R"({"HighEndGPUs": ["anvil 9", "Anvil 9 "]})", 0}, {"{", 0}};
    for (const auto& [list, level] : cases) {
        hosted.Write("GameData/GameParams/GPUList.json", list);
        EXPECT_EQ(Await(DeviceManager::Instance()->StartLoadingDeviceIDsAsync()), "Production");
        EXPECT_EQ(Device::Get().qualityLevel, level) << list;
    }
}

TEST_F(BackendStartUpTest, TheFrameRateCapIsKeptAsHighOrLowForTheNextLaunch) {
    const auto relaunch = [this] {
        // A frame runs between the two managers so that the old one is gone before its successor
        // starts and reads the kept setting.
        Destroy(GameTweakManager::Instance()->Host());
        RunFrames();
        CreateObject("GameTweaks").Add<GameTweakManager>();
        RunFrames();
    };
    GameTweakManager::Instance()->SetFPS(45);
    // The cap of 45 applies as given for this launch, but what is kept is just high or low, so it
    // comes back as 60.
    EXPECT_EQ(engine.targetFrameRate, 45);
    EXPECT_TRUE(GameSettings::HigherFPS());
    relaunch();
    EXPECT_EQ(engine.targetFrameRate, 60);

    GameTweakManager::Instance()->SetFPS(30);
    EXPECT_FALSE(GameSettings::HigherFPS());
    relaunch();
    EXPECT_EQ(engine.targetFrameRate, 30);
}

TEST(VersionChecker, ComparesNumbers) {
    // The parts compare as numbers: 10 is above 2, though as text it would sort below.
    EXPECT_TRUE(VersionChecker::IsVersionOutdated("1.4.2", "1.4.10"));
    // A part that is left out ranks below a written 0, so "1.5" is older than "1.5.0".
    EXPECT_TRUE(VersionChecker::IsVersionOutdated("1.5", "1.5.0"));
    EXPECT_FALSE(VersionChecker::IsVersionOutdated("1.5.0", "1.5.0"));
    EXPECT_FALSE(VersionChecker::IsVersionOutdated("2.0", "1.9.9.9"));
    // A version needs two to four parts, each a number that is not negative.
    for (const char* text : {"", "2", "2.x", "2.-1", "2.0.0.0.0"})
        EXPECT_THROW(VersionChecker::IsVersionOutdated("1.0", text), std::invalid_argument) << text;
}

TEST_F(BackendStartUpTest, ANewerVersionBlocksTheGameAcrossScenesUntilItQuits) {
    hosted.Write("remote-config.json", R"({"latest_version": "99.0"})");
    const Ref<VersionChecker> checker = FindFirst<VersionChecker>();
    checker->updateUrl = " https://store.invalid/cindervale?from=update dialog\n"; // as a setting may be typed
    checker->Initialize();
    // The checker and its dialog have to outlive the scene they were created in, or changing
    // scenes would escape the block.
    Engine::Get<Scene>().Replace([](SceneObject&) {});

    ASSERT_TRUE(RunUntilOnline([&] { return checker->UpdateDialog->IsActiveInHierarchy(); }));
    EXPECT_TRUE(Services::Get<TimeService>().IsPaused.Value());

    checker->updateButton->Click();
    // The surrounding blanks and the line feed are trimmed, while the space inside becomes %20.
    EXPECT_THAT(Device::Get().OpenedUrls(), ElementsAre("https://store.invalid/cindervale?from=update%20dialog"));
    EXPECT_EQ(console.Count("Opening URL: https://store.invalid/cindervale?from=update%20dialog"), 1);
    EXPECT_THAT(console.errors, IsEmpty());
    // The quit comes after more than 4.5 and at most 5.5 seconds from here, although the game was
    // paused above.
    RunSeconds(4.5f);
    EXPECT_FALSE(engine.IsQuitRequested());
    RunSeconds(1);
    EXPECT_TRUE(engine.IsQuitRequested());
}

} // namespace
} // namespace Game
