#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

// Position, turn about z in degrees, and scale. A negative scale mirrors.
struct Transform {
    Vec3 position{};
    float rotation = 0;
    Vec2 scale{1, 1};

    Vec3 Apply(Vec3 point) const { return position + ToVec3(Rotated(ToVec2(point) * scale, rotation), point.z); }
    Vec3 Invert(Vec3 point) const;
};

// A node of the scene: a transform, the components on it and its children, all of which it owns. Plain pointers and
// references to it are good until the end of the frame; keep a Ref for longer.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0; // set it before the object's colliders wake

    // Components. A search finds classes and interfaces, on active and inactive objects, and gives null for none.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), TypeIndex<Component>::Of<T>(), Component::CallbacksOf<T>());
        return result;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = component->template As<T>())
                return found;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These three look at the object itself first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !Parent() ? found : Parent()->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<Component*> all;
        CollectComponents(all);
        std::vector<T*> found;
        for (Component* component : all)
            if (T* match = component->As<T>())
                found.push_back(match);
        return found;
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }
    // The optional callbacks that any of its components overrides.
    CallbackMask Callbacks() const { return _callbacks; }

    // Hierarchy. A component added under an active object wakes at once; to set its fields first, use Instantiate.
    SceneObject& CreateChild(std::string childName);
    // Null at the top of the scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    void SetParent(SceneObject* parent, bool keepWorldTransform = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    // Not to be walked while children are added or moved.
    auto Children() const {
        return _children | std::views::transform([](const auto& child) -> SceneObject& { return *child; });
    }
    // The first descendant of that name, depth first.
    SceneObject* FindChild(std::string_view childName) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Activity
    void SetActive(bool active);
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    // For pools: drops every callback owned by this object, its descendants or their components.
    void EndLife();

    // World space. Reading is free; writing costs a step for each descendant.
    const Transform& World() const { return _world; }
    Vec3 Position() const { return _world.position; }
    Vec2 Position2D() const { return ToVec2(_world.position); }
    float Rotation() const { return _world.rotation; }
    Vec2 Scale() const { return _world.scale; }
    void SetPosition(Vec3 position);
    // Keeps z.
    void SetPosition2D(Vec2 position) { SetPosition(ToVec3(position, _world.position.z)); }
    void SetRotation(float degrees);
    void Translate(Vec3 offset) { SetPosition(_world.position + offset); }
    Vec3 Right() const { return ToVec3(DirectionOf(_world.rotation)); }
    Vec3 Up() const { return ToVec3(DirectionOf(_world.rotation + 90)); }

    // The parent's space
    Vec3 LocalPosition() const { return _local.position; }
    float LocalRotation() const { return _local.rotation; }
    Vec2 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

private:
    friend class Scene;
    friend SceneObject& Instantiate(std::string, SceneObject*, const std::function<void(SceneObject&)>&);

    SceneObject() = default;

    void Attach(std::unique_ptr<Component> component, size_t typeIndex, CallbackMask callbacks);
    void CollectComponents(std::vector<Component*>& all) const;
    std::unique_ptr<SceneObject> Detach();
    void UpdateWorld();
    float ToWorldSense(float degrees) const;
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& changed);

    Transform _world, _local;
    SceneObject* _parent = nullptr; // objects at the top hang from one of the scene's hidden roots
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    CallbackMask _callbacks = 0;
    bool _active = true;
    bool _activeInHierarchy = true;
    bool _underConstruction = false;
};

// Makes an object under the parent (null: at the top of the scene), lets the builder fill it, and only then wakes it.
SceneObject& Instantiate(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build);
// An empty, active object at the top of the scene.
SceneObject& CreateObject(std::string name);

// At the end of the frame, with its components and descendants.
void Destroy(SceneObject& object);
// Moves the object to the top of the scene, where it survives scene changes.
void KeepAcrossScenes(SceneObject& object);

} // namespace Platform
