#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/async/Future.h"
#include "platform/base/Event.h"
#include "platform/scene/Module.h"

namespace Platform {

class SceneObject;

// Knows the scenes by name and changes from one to the next, at the end of a frame.
class SceneLoader : public Module {
public:
    // Makes the scene's objects as children of the given root.
    using Builder = std::function<void(SceneObject& root)>;

    void Register(std::string name, Builder build) { _builders[std::move(name)] = std::move(build); }

    // Done once the new scene is awake. Throws for an unknown name; replaces a load that has not happened yet.
    Future<> LoadAsync(const std::string& name);
    bool IsLoading() const { return _pending.has_value(); }
    // Empty before the first load. The new name already holds while its scene wakes.
    const std::string& ActiveScene() const { return _active; }

    // Between two scenes: the old one is gone and the new one not yet built.
    Event<> OnSceneUnloaded;
    Event<const std::string&> OnSceneLoaded;

    // For the engine.
    void ChangeSceneIfDue();

private:
    struct PendingLoad {
        std::string name;
        Promise<> done;
    };

    std::map<std::string, Builder> _builders;
    std::optional<PendingLoad> _pending;
    std::string _active;
};

} // namespace Platform
