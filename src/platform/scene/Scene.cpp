/*
 * Keeps flat lists of components beside the object tree, so that callbacks and type searches need
 * not walk it. Components enter by Register and Enlist, and callbacks go out from the lists
 * through Dispatch. Destruction is only queued until RunDestruction, which makes the last
 * callbacks, takes the components off the lists and then frees them. The lists hold raw pointers,
 * so a component must be unregistered before it is freed.
 */
#include "platform/scene/Scene.h"

#include <utility>

namespace Platform {
namespace {

SceneObject* FindBelow(const SceneObject& parent, std::string SceneObject::*field, std::string_view value) {
    for (SceneObject& child : parent.Children())
        if (child.IsActiveInHierarchy())
            if (SceneObject* found = child.*field == value ? &child : FindBelow(child, field, value))
                return found;
    return nullptr;
}

SceneObject* FindAnywhere(std::string SceneObject::*field, std::string_view value) {
    Scene& scene = Engine::Get<Scene>();
    SceneObject* found = FindBelow(scene.Root(), field, value);
    // The loaded scene wins over what was kept.
    return found ? found : FindBelow(scene.KeptRoot(), field, value);
}

} // namespace

Scene::Scene() : _root(new SceneObject), _keptRoot(new SceneObject) {}

void Scene::Register(Component& component) {
    _byType.resize(std::max<size_t>(_byType.size(), component._typeIndex + 1));
    std::vector<Component*>& ofType = _byType[component._typeIndex];
    component._placeInType = static_cast<std::uint32_t>(ofType.size());
    ofType.push_back(&component);
}

void Scene::Unregister(Component& component) {
    Delist(component);
    std::vector<Component*>& ofType = _byType[component._typeIndex];
    // The last component fills the hole, so removal costs the same at any length but does not keep
    // the order. From places 0 to 4, removing 1 moves 4 to 1. If the component is itself the last,
    // both assignments change nothing.
    ofType.back()->_placeInType = component._placeInType;
    ofType[component._placeInType] = ofType.back();
    ofType.pop_back();
}

void Scene::Enlist(Component& component) {
    // One that still has to start gets no listed callbacks yet; RunPendingStarts enlists it again.
    if (!component._started && component.Overrides(Callback::Start)) {
        _pendingStarts.emplace_back(component);
        return;
    }
    if (std::exchange(component._listed, true))
        return;
    for (int kind = 0; kind < ListedCallbackCount; ++kind) {
        if (component.Overrides(static_cast<Callback>(kind))) {
            component._placeInList[kind] = static_cast<std::uint32_t>(_lists[kind].components.size());
            _lists[kind].components.push_back(&component);
        }
    }
}

void Scene::Delist(Component& component) {
    if (!std::exchange(component._listed, false))
        return;
    for (int kind = 0; kind < ListedCallbackCount; ++kind) {
        if (component.Overrides(static_cast<Callback>(kind))) {
            // Nulled rather than erased, because a dispatch may be walking this list by index and
            // other components remember their places.
            _lists[kind].components[component._placeInList[kind]] = nullptr;
            ++_lists[kind].gaps;
        }
    }
}

const std::vector<Component*>& Scene::Compacted(Callback callback) {
    const int kind = static_cast<int>(callback);
    CallbackList& list = _lists[kind];
    // Closing gaps touches every component, so a few are left to be skipped.
    if (_dispatchDepth == 0 && list.gaps * 8 > list.components.size()) {
        // Only outside a dispatch, which holds a reference to this vector. Of 80 places, 10 gaps
        // are left alone and 11 are closed. Order is kept, and each place is written anew.
        std::erase(list.components, nullptr);
        list.gaps = 0;
        for (std::uint32_t place = 0; place < list.components.size(); ++place)
            list.components[place]->_placeInList[kind] = place;
    }
    return list.components;
}

void Scene::RunPendingStarts() {
    // A Start may queue more, which then run in this same pass.
    for (size_t i = 0; i < _pendingStarts.size(); ++i) {
        Component* component = _pendingStarts[i];
        // Skips what is gone, not running or queued twice. One that is not running keeps _started
        // false, so a later Enlist can queue it again.
        if (!component || !component->_running || std::exchange(component->_started, true))
            continue;
        Enlist(*component);
        Guarded(typeid(*component), [component] { component->Start(); });
    }
    _pendingStarts.clear();
}

void Scene::Retire(const std::vector<Component*>& components) {
    std::vector<Component*> awake;
    // The exchange drops duplicates, such as a component doomed both by itself and with its
    // object. One that never woke is marked but gets no callbacks. All are marked before the first
    // callback runs.
    for (Component* component : components)
        if (!std::exchange(component->_dying, true) && component->_awake)
            awake.push_back(component);
    for (Component* component : awake)
        component->Refresh();
    for (Component* component : awake)
        Guarded(typeid(*component), [component] { component->OnDestroy(); });
}

// Every callback runs before anything is freed. The callbacks may doom or add more, so this goes on until they stop.
void Scene::RunDestruction() {
    if (_doomedObjects.empty() && _doomedComponents.empty())
        return;
    std::vector<Component*> components;
    for (;;) {
        components.assign(_doomedComponents.begin(), _doomedComponents.end());
        for (const SceneObject* object : _doomedObjects)
            object->CollectComponents(components);
        // Nothing new was doomed by the last round, so freeing can begin.
        if (std::ranges::all_of(components, &Component::_dying))
            break;
        Retire(components);
    }

    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        if (component) {
            Unregister(*component);
            std::erase_if(component->_host->_components,
                          [doomed = component.Get()](const auto& owned) { return owned.get() == doomed; });
        }
    }
    for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
        // An entry may have gone already, such as a child doomed together with its parent.
        if (object) {
            components.clear();
            // Gathered afresh, since the loop above has freed some of the components collected
            // before.
            object->CollectComponents(components);
            for (Component* component : components)
                Unregister(*component);
            // The returned owner is dropped here, which frees the whole branch.
            object->Detach();
        }
    }
}

void Scene::DestroyChildrenOf(SceneObject& root) {
    // Repeats because an OnDestroy may create new children.
    while (root.ChildCount() > 0) {
        for (SceneObject& child : root.Children())
            DestroyLater(child);
        RunDestruction();
    }
}

void Scene::Replace(const std::function<void(SceneObject&)>& build) {
    DestroyChildrenOf(*_root);
    // Children inherit this flag, so nothing wakes while the builder is still at work.
    _root->_activeInHierarchy = false;
    Guarded(typeid(*this), [&] { build(*_root); });
    _root->_activeInHierarchy = true;

    // All flags first, then every Awake, then every OnEnable, so components can find each other
    // whatever the order of building.
    std::vector<Component*> components;
    for (SceneObject& child : _root->Children())
        child.SpreadActivity(components);
    for (Component* component : components)
        component->WakeIfDue();
    for (Component* component : components)
        component->Refresh();
}

void Scene::DestroyEverything() {
    // Survivors are doomed along with the scene, so that one round of destruction can take both.
    for (SceneObject& survivor : _keptRoot->Children())
        DestroyLater(survivor);
    DestroyChildrenOf(*_root);
    DestroyChildrenOf(*_keptRoot);
}

SceneObject* FindByName(std::string_view name) {
    return FindAnywhere(&SceneObject::name, name);
}

SceneObject* FindByTag(std::string_view tag) {
    return FindAnywhere(&SceneObject::tag, tag);
}

} // namespace Platform
