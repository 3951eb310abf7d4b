#pragma once

#include "app/features/DataSetup.h"
#include "data/GameDataLoader.h"
#include "data/GameDataManager.h"
#include "platform/hosted/Backend.h"
#include "platform/storage/Files.h"
#include "support/LoopbackServer.h"
#include "support/OutsideWorldTest.h"

namespace Game {

// The data managers of the start-up scene, with a back end that is a real web server over the folder `hosted`.
class DataTest : public OutsideWorldTest {
protected:
    DataTest() {
        UseServer(server);
        GameDataManager::GameDataFirebaseJSON = "cindervale";
        Engine::Get<Scene>().Replace(AddGameData);
    }

    static void UseServer(const Testing::LoopbackServer& host, float timeoutSeconds = 30) {
        Engine::Install<Backend>(host.Url(), timeoutSeconds);
    }

    static GameDataManager& Manager() { return *GameDataManager::Instance(); }
    static GameDataLoader& Loader() { return Manager().GameDataLoader(); }

    const TemporaryFolder hosted;
    const Testing::LoopbackServer server{Testing::LoopbackServer::ServeFolder(hosted.Root())};
};

} // namespace Game
