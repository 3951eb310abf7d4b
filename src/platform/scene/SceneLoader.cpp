#include "platform/scene/SceneLoader.h"

#include "platform/scene/Scene.h"

#include <malloc.h>

namespace Platform {

Future<> SceneLoader::LoadAsync(const std::string& name) {
    if (!_builders.contains(name))
        throw std::invalid_argument("There is no scene named " + name);
    if (!_pending)
        _pending.emplace();
    _pending->name = name;
    return _pending->done.GetFuture();
}

void SceneLoader::ChangeSceneIfDue() {
    if (!_pending)
        return;
    PendingLoad load = *std::exchange(_pending, std::nullopt);
    Engine::Get<Scene>().Replace([&](SceneObject& root) {
        OnSceneUnloaded.Invoke();
        _active = load.name;
        _builders.at(load.name)(root);
    });
    malloc_trim(0); // what the old scene held goes back to the system, not only to the allocator
    load.done.SetValue();
    OnSceneLoaded.Invoke(_active);
}

} // namespace Platform
