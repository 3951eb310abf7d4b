#pragma once

#include <thread>

#include "platform/async/Future.h"
#include "platform/hosted/OutsideWorld.h"
#include "platform/net/Http.h"
#include "platform/storage/TemporaryFolder.h"
#include "support/EngineTest.h"
#include "support/Patience.h"

namespace Platform {

// A base of its own, so that the folder is made before the engine and removed after it.
struct WithDataFolder {
    const TemporaryFolder dataFolder;
};

// An engine with the game's real content, the built-in back end and an empty data folder.
class OutsideWorldTest : protected WithDataFolder, public EngineTest {
protected:
    OutsideWorldTest() {
        InstallOutsideWorld({.DataFolder = dataFolder.Root(), .ContentFolder = CINDERVALE_CONTENT_DIR});
    }

    // Runs frames until the task or future ends, and gives its result or throws its error. While a request is open,
    // frames pause a little so that the server gets its turn.
    template <class T, template <class> class Awaitable>
    T Await(Awaitable<T> work) {
        const Object owner;
        const Future<T> result = Launch(owner, std::move(work));
        if (!RunUntilOnline([&result] { return result.IsDone(); }))
            throw std::logic_error("The task never ended");
        return result.Get();
    }

    // Runs frames until the condition holds, for as long as the network may take on a loaded machine.
    [[nodiscard]] testing::AssertionResult RunUntilOnline(const std::function<bool()>& condition) {
        return Testing::WaitUntil("the condition", condition, [this] {
            RunFrames();
            if (Http::Get().HasOpenRequests())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
};

} // namespace Platform
