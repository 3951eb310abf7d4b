/*
 * Drives a component's life: Awake once, then OnEnable and OnDisable in turn as its flag, its
 * host's activity or its dying change the outcome. Refresh acts only on a change, so repeated
 * calls do no harm.
 */
#include "platform/scene/Component.h"

#include "platform/async/TaskRunner.h"
#include "platform/base/Console.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

TaskHandle Component::StartRoutine(Routine routine) {
    if (!_host->IsActiveInHierarchy()) {
        Console::LogWarning("A routine of " + TypeName(typeid(*this)) + " cannot start on the inactive " + _host->name);
        return {};
    }
    return Engine::Get<TaskRunner>().Start(this, std::move(routine), this);
}

TaskHandle Component::StartTask(Task<> task) {
    return Platform::StartTask(this, std::move(task));
}

void Component::WakeIfDue() {
    if (_awake || _dying || !_host->IsActiveInHierarchy())
        return;
    // Set before the call, so that Awake is not entered again if it leads back here.
    _awake = true;
    Guarded(typeid(*this), [this] { Awake(); });
}

void Component::Refresh() {
    // Enabling before Awake only records the flag; OnEnable waits for a later Refresh.
    const bool shouldRun = _awake && _enabled && !_dying && _host->IsActiveInHierarchy();
    if (shouldRun == _running)
        return;
    // Updated before the hooks, so a SetEnabled inside one compares against the new state.
    _running = shouldRun;
    if (shouldRun) {
        Engine::Get<Scene>().Enlist(*this);
        Guarded(typeid(*this), [this] { OnEnable(); });
    } else {
        Engine::Get<Scene>().Delist(*this);
        Guarded(typeid(*this), [this] { OnDisable(); });
    }
}

void Destroy(Component& component) {
    Engine::Get<Scene>().DestroyLater(component);
}

} // namespace Platform
