#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/async/Task.h"
#include "platform/base/Object.h"
#include "platform/base/TypeIndex.h"

namespace Platform {

class Collider;
class SceneObject;

// The callbacks that are only made for components that override them. The scene keeps a list for each before Start.
// clang-format off
#define PLATFORM_OPTIONAL_CALLBACKS(X) \
    X(FixedUpdate) X(Update) X(LateUpdate) X(OnGUI) X(OnApplicationFocus) X(OnApplicationPause) X(OnApplicationQuit) \
    X(Start) X(OnTriggerEnter) X(OnTriggerStay) X(OnTriggerExit) \
    X(OnCollisionEnter) X(OnCollisionStay) X(OnCollisionExit)

#define PLATFORM_ENUMERATOR(Name) Name,
enum class Callback { PLATFORM_OPTIONAL_CALLBACKS(PLATFORM_ENUMERATOR) };
#undef PLATFORM_ENUMERATOR
// clang-format on

inline constexpr int ListedCallbackCount = static_cast<int>(Callback::Start);
using CallbackMask = std::uint16_t;
constexpr CallbackMask MaskOf(Callback callback) {
    return static_cast<CallbackMask>(1 << static_cast<int>(callback));
}

// A piece of behaviour or data on a scene object, made by SceneObject::Add. The constructor sets fields only: the
// component learns its object after it. Everything that one builder makes wakes together when the builder returns,
// every Awake before the first OnEnable. An exception in a callback is logged and ends that callback only.
class Component : public Object {
public:
    // Once, when its object is first active, enabled or not.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, before its first FixedUpdate, Update or LateUpdate.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Draws on the immediate-mode overlay.
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    // Only after an Awake. Whatever is destroyed in the same frame can still be reached from here.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    // The object that it sits on.
    SceneObject& Host() const { return *_host; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    bool Overrides(Callback callback) const { return _callbacks & MaskOf(callback); }

    // Runs to its first suspension at once. It stops when the object is deactivated; on an inactive one it never runs.
    TaskHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }
    // Runs to its first suspension at once, and goes on until this component is destroyed or its pooled life ends.
    TaskHandle StartTask(Task<> task);

    // This component as a T (a class or an interface), or null. Costs a table look-up.
    template <class T>
    T* As() {
        static std::vector<std::ptrdiff_t> offsets;
        if (_typeIndex >= offsets.size())
            offsets.resize(_typeIndex + 1, UnknownOffset);
        char* const self = reinterpret_cast<char*>(this);
        std::ptrdiff_t& offset = offsets[_typeIndex];
        if (offset == UnknownOffset) {
            T* cast = dynamic_cast<T*>(this);
            offset = cast ? reinterpret_cast<char*>(cast) - self : NoOffset;
        }
        return offset == NoOffset ? nullptr : reinterpret_cast<T*>(self + offset);
    }

private:
    friend class Scene;
    friend class SceneObject;
    friend class TaskRunner;

    static constexpr std::ptrdiff_t UnknownOffset = PTRDIFF_MIN, NoOffset = PTRDIFF_MAX;

    // A name that is inaccessible, or belongs to another class than Component, is an override.
    template <class T>
    static constexpr CallbackMask CallbacksOf() {
        // clang-format off
#define PLATFORM_IF_OVERRIDDEN(Name) \
        | (requires { { &T::Name } -> std::same_as<decltype(&Component::Name)>; } ? 0 : MaskOf(Callback::Name))
        return 0 PLATFORM_OPTIONAL_CALLBACKS(PLATFORM_IF_OVERRIDDEN);
#undef PLATFORM_IF_OVERRIDDEN
        // clang-format on
    }

    void WakeIfDue();
    // Calls OnEnable or OnDisable when the flags ask for a change.
    void Refresh();

    SceneObject* _host = nullptr;
    CallbackMask _callbacks = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _dying = false;
    std::uint32_t _routineEpoch = 0;
    std::uint32_t _typeIndex = 0;
    std::uint32_t _placeInType = 0;
    std::array<std::uint32_t, ListedCallbackCount> _placeInList{};
};

// At the end of the frame.
void Destroy(Component& component);

} // namespace Platform
