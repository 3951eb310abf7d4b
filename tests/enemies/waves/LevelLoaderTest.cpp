/*
 * Loads levels through the service that the start of a run provides, first from remote config and
 * then from local data. Both callbacks write to one list, so its order shows which load reported
 * what.
 */
#include <gmock/gmock.h>

#include "GameTest.h"
#include "enemies/waves/LevelLoaderService.h"

namespace Game {
namespace {

using LevelLoader = GameTest;
using testing::ElementsAre;
using testing::StartsWith;

TEST_F(LevelLoader, ReadsAPublishedLevelAndSaysWhyAnotherCannotBeHad) {
    Play(R"(backend remote-config.json Level1 {"Data": [{"Time": 7, "Name": "Monster_Fox"}]})");
    StartRun();
    ASSERT_NE(Services::Find<LevelLoaderService>(), nullptr) << "the start of the level makes it ready";
    auto& loader = Services::Get<LevelLoaderService>();
    std::vector<std::string> told;
    const LevelLoaderService::OnSuccess onSuccess = [&](const LevelData& level) {
        told.push_back(level.Data.at(0).Name);
    };
    const LevelLoaderService::OnError onError = [&](const std::string& error) { told.push_back(error); };

    // The index counts from 0 and the published keys from 1: 0 finds Level1, while 1 looks for
    // Level2, which was not published, and yields an empty result besides the error.
    for (const int level : {0, 1}) {
        const auto load = Launch(&loader, loader.LoadRemoteLevelDataFromRemoteConfigAsync(level, onSuccess, onError));
        ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
        EXPECT_EQ(load.Get().has_value(), level == 0);
    }
    // Nothing is awaited here, so the error must have arrived by the time the call returns.
    loader.LoadLocalLevelData(99, onSuccess, onError);

    EXPECT_THAT(told, ElementsAre("Monster_Fox", "LevelLoaderService could not load level Level2 from Remote Config.",
                                  StartsWith("Failed to load local level data: ")));
}

} // namespace
} // namespace Game
