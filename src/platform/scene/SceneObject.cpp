/*
 * Maintains the object tree, in which each parent owns its children. World transforms and the
 * active flag are cached in each object and pushed down the branch on a change, so every setter
 * must end by updating them. Changes of activity gather the affected components first, then wake
 * them, then refresh them. Most functions read _parent without a test and are not meant for the
 * scene's two hidden roots, which have none.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace Platform {
namespace {

// A collapsed axis cannot be undone; leave the value as it is there.
Vec2 Unscaled(Vec2 value, Vec2 scale) {
    return {scale.x != 0 ? value.x / scale.x : value.x, scale.y != 0 ? value.y / scale.y : value.y};
}

} // namespace

// Undoes shift, turn and scale in that order; z is only shifted. With position (10, 0), no
// rotation and scale 2, the point (14, 0) becomes (2, 0).
Vec3 Transform::Invert(Vec3 point) const {
    const Vec3 offset = point - position;
    return ToVec3(Unscaled(Rotated(ToVec2(offset), -rotation), scale), offset.z);
}

void SceneObject::Attach(std::unique_ptr<Component> owned, size_t typeIndex, CallbackMask callbacks) {
    Component& component = *_components.emplace_back(std::move(owned));
    // These fields must be set before Register, which files the component by its type index, and
    // before any callback, which may ask for the host.
    component._host = this;
    component._typeIndex = static_cast<std::uint32_t>(typeIndex);
    component._callbacks = callbacks;
    _callbacks |= callbacks;
    Engine::Get<Scene>().Register(component);
    component.WakeIfDue();
    component.Refresh();
}

// Appends without clearing, so callers can gather several branches into one list. An object's own
// components come before those of its children.
void SceneObject::CollectComponents(std::vector<Component*>& all) const {
    for (const auto& component : _components)
        all.push_back(component.get());
    for (const auto& child : _children)
        child->CollectComponents(all);
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    SceneObject& child = *_children.emplace_back(new SceneObject);
    child.name = std::move(childName);
    child._parent = this;
    // No callbacks are due here, as the child has no components yet.
    child._world = _world;
    child._activeInHierarchy = _activeInHierarchy;
    return child;
}

// Hands ownership to the caller; dropping the result destroys the branch. _parent stays set, which
// SetSiblingIndex relies on.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldTransform) {
    if (!parent)
        parent = &Engine::Get<Scene>().Root();
    if (parent == _parent)
        return;
    // Starts at the new parent itself, so an object cannot be its own parent either. Checked
    // before anything moves, so a throw leaves the tree as it was.
    for (const SceneObject* ancestor = parent; ancestor; ancestor = ancestor->_parent)
        if (ancestor == this)
            throw std::logic_error(name + " cannot become its own descendant");

    parent->_children.push_back(Detach());
    // Only after Detach, which needs the old parent, and before ToWorldSense, which must see the
    // new one.
    _parent = parent;
    if (keepWorldTransform) {
        const Transform& space = parent->_world;
        // _world still holds the old values here. A world rotation of 50 under a parent at 20
        // becomes 30, or -30 if the parent is mirrored.
        _local = {space.Invert(_world.position), ToWorldSense(_world.rotation - space.rotation),
                  Unscaled(_world.scale, space.scale)};
    }
    UpdateWorld();
    UpdateActivity();
}

// Depth first, and unlike the scene's searches it finds inactive objects too.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : _children)
        if (SceneObject* found = child->name == childName ? child.get() : child->FindChild(childName))
            return found;
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    const auto place = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::unique_ptr<SceneObject> self = Detach();
    auto& siblings = _parent->_children;
    // The index counts places after the removal: in A, B, C, moving A to 1 gives B, A, C. Anything
    // too large means last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void SceneObject::SetActive(bool active) {
    _active = active;
    UpdateActivity();
}

// All flags change before the first callback, which may itself change the hierarchy and so re-enter here.
void SceneObject::UpdateActivity() {
    // Shared by nested calls as a stack. If the outer call holds places 0 to 2, a nested one
    // appends from 3 and trims back to 3 when done. Access is by index because growth may move the
    // elements.
    static std::vector<Component*> changed;
    const size_t first = changed.size();
    SpreadActivity(changed);
    const size_t last = changed.size();
    for (size_t i = first; i < last; ++i)
        changed[i]->WakeIfDue();
    for (size_t i = first; i < last; ++i)
        changed[i]->Refresh();
    changed.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& changed) {
    const bool active = _active && !_underConstruction && _parent->_activeInHierarchy;
    // The descendants' flags depend on this one, so if it stays the same the whole branch can be
    // skipped.
    if (active == _activeInHierarchy)
        return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        // Stopped here, before any callback, so switching the object off and on again does not
        // resume them.
        if (!active)
            component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (const auto& child : _children)
        child->SpreadActivity(changed);
}

// Reaches the whole branch, active or not.
void SceneObject::EndLife() {
    AdvanceLife();
    for (const auto& component : _components)
        component->AdvanceLife();
    for (const auto& child : _children)
        child->EndLife();
}

// Under a mirrored parent, turns go the other way.
float SceneObject::ToWorldSense(float degrees) const {
    // Scales of (-1, 1) mirror, but (-1, -1) is only a half turn and its product is positive.
    // Negation undoes itself, so the same function converts both ways.
    return _parent->_world.scale.x * _parent->_world.scale.y < 0 ? -degrees : degrees;
}

void SceneObject::UpdateWorld() {
    const Transform& space = _parent->_world;
    // Under a mirrored parent at 30, a local rotation of 10 gives 20 in the world. The children
    // follow after, since they read this result.
    _world = {space.Apply(_local.position), space.rotation + ToWorldSense(_local.rotation), space.scale * _local.scale};
    for (const auto& child : _children)
        child->UpdateWorld();
}

void SceneObject::SetPosition(Vec3 position) {
    const Transform& space = _parent->_world;
    const bool isOnlyShifted = space.rotation == 0 && space.scale == Vec2(1); // as nearly every parent is
    _local.position = isOnlyShifted ? position - space.position : space.Invert(position);
    _world.position = position; // exactly as given, without the round trip's error
    // Only the children: updating this object too would overwrite the exact position with a
    // computed one. Its rotation and scale have not changed.
    for (const auto& child : _children)
        child->UpdateWorld();
}

void SceneObject::SetRotation(float degrees) {
    SetLocalRotation(ToWorldSense(degrees - _parent->_world.rotation));
}

void SceneObject::SetLocalPosition(Vec3 position) {
    _local.position = position;
    UpdateWorld();
}

void SceneObject::SetLocalRotation(float degrees) {
    _local.rotation = degrees;
    UpdateWorld();
}

void SceneObject::SetLocalScale(Vec2 scale) {
    _local.scale = scale;
    UpdateWorld();
}

SceneObject& Instantiate(std::string name, SceneObject* parent, const std::function<void(SceneObject&)>& build) {
    SceneObject& object = (parent ? *parent : Engine::Get<Scene>().Root()).CreateChild(std::move(name));
    // While this is set the object counts as inactive, whatever its parent is, and children made
    // by the builder inherit that.
    object._underConstruction = true;
    object._activeInHierarchy = false;
    try {
        build(object);
    } catch (...) {
        // The half-built object stays under construction, hence inactive, until it is destroyed.
        Destroy(object);
        throw;
    }
    object._underConstruction = false;
    // Wakes the whole branch together, or leaves it asleep if the parent is inactive.
    object.UpdateActivity();
    return object;
}

// Active at once if the root is, so components added later wake one by one, unlike in Instantiate.
SceneObject& CreateObject(std::string name) {
    return Engine::Get<Scene>().Root().CreateChild(std::move(name));
}

void Destroy(SceneObject& object) {
    Engine::Get<Scene>().DestroyLater(object);
}

void KeepAcrossScenes(SceneObject& object) {
    // A scene change empties only the other root. The object leaves its former parent and takes
    // its own children along.
    object.SetParent(&Engine::Get<Scene>().KeptRoot());
}

} // namespace Platform
