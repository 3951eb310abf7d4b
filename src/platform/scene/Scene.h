#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Console.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

// Owns every scene object, calls the components back and destroys things at the one point of the frame where that is
// safe. The game uses the searches at the end of this file; the rest is for the engine.
class Scene : public Module {
public:
    Scene();

    // Hidden objects whose children are the top of the loaded scene, and of what survives it.
    SceneObject& Root() { return *_root; }
    SceneObject& KeptRoot() { return *_keptRoot; }

    bool HasListeners(Callback callback) const {
        const CallbackList& list = _lists[static_cast<int>(callback)];
        return list.components.size() > list.gaps;
    }

    // Calls the running components that override the callback, in the order they were enabled.
    template <class... Args>
    void Dispatch(Callback callback, void (Component::*method)(Args...), Args... args) {
        const std::vector<Component*>& components = Compacted(callback);
        ++_dispatchDepth;
        for (size_t i = 0, count = components.size(); i < count; ++i)
            if (Component* component = components[i])
                Guarded(typeid(*component), [&] { (component->*method)(args...); });
        --_dispatchDepth;
    }

    // Visits the components that are a T and sit on active objects, until the visitor answers false.
    template <class T, class Visitor>
    void Search(Visitor visit) const {
        for (const std::vector<Component*>& ofType : _byType)
            if (!ofType.empty() && ofType.front()->As<T>())
                for (Component* component : ofType)
                    if (component->Host().IsActiveInHierarchy() && !visit(component->As<T>()))
                        return;
    }

    void RunPendingStarts();
    void RunDestruction();
    // Destroys all but the survivors, then lets the builder fill the root and wakes what it made together.
    void Replace(const std::function<void(SceneObject&)>& build);
    void DestroyEverything();

    void Register(Component& component);
    void Enlist(Component& component);
    void Delist(Component& component);
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(component); }

private:
    // A component that leaves makes a gap, which is closed before a later dispatch.
    struct CallbackList {
        std::vector<Component*> components;
        size_t gaps = 0;
    };

    const std::vector<Component*>& Compacted(Callback callback);
    void Retire(const std::vector<Component*>& components);
    void Unregister(Component& component);
    void DestroyChildrenOf(SceneObject& root);

    std::unique_ptr<SceneObject> _root, _keptRoot;
    std::array<CallbackList, ListedCallbackCount> _lists;
    std::vector<std::vector<Component*>> _byType;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    int _dispatchDepth = 0;
};

// Searches among active objects. By type they cost a step for each component class; by name or tag, for each object.
template <class T>
T* FindFirst() {
    T* first = nullptr;
    Engine::Get<Scene>().Search<T>([&](T* found) {
        first = found;
        return false;
    });
    return first;
}

template <class T>
std::vector<T*> FindAll() {
    std::vector<T*> all;
    Engine::Get<Scene>().Search<T>([&](T* found) {
        all.push_back(found);
        return true;
    });
    return all;
}

SceneObject* FindByName(std::string_view name);
SceneObject* FindByTag(std::string_view tag);

} // namespace Platform
