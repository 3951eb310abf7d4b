#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace Platform {

// Outlives its object and serves later ones; the counters tell who holds it now.
struct ObjectSlot {
    std::uint32_t generation = 0; // advances when the object is destroyed
    std::uint32_t life = 0;       // advances then too, and when a pooled object's life ends
};

// The base of everything that a Ref can point at or that can own a callback: scene objects, components, services and
// modules. Created and destroyed on the main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const ObjectSlot& Slot() const { return *_slot; }

protected:
    // Drops every subscription, tween, task and request that names this object as its owner. Refs stay valid.
    void AdvanceLife() { ++_slot->life; }

private:
    ObjectSlot* _slot;
};

[[noreturn]] void ThrowNullReference();

// A reference that reads as null once its target is destroyed; following a null one throws. It converts to and from
// plain pointers, which are safe within a frame. T may be incomplete where a Ref is only stored, tested or followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : _target(target), _slot(target ? &target->Object::Slot() : nullptr),
          _generation(_slot ? _slot->generation : 0) {}
    template <class U>
    requires std::derived_from<U, T> Ref(U& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // For an interface that is no Object itself: lives as long as the object that implements it.
    Ref(T* target, const Object& lifetime) : _target(target), _slot(&lifetime.Slot()), _generation(_slot->generation) {}

    T* Get() const { return _slot && _slot->generation == _generation ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target)
            ThrowNullReference();
        return target;
    }

private:
    T* _target = nullptr;
    const ObjectSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

// Names whom a callback belongs to; the callback is dropped once the owner is gone. Pass `this`. For a pooled object
// that means its current life, so last life's timer cannot act on this one.
class Owner {
public:
    // Nobody: never alive.
    Owner() = default;
    Owner(const Object& object) : Owner(object, object.Slot().life) {}
    Owner(const Object* object) : Owner(object ? Owner(*object) : Owner()) {}
    template <class T>
    Owner(const Ref<T>& object) : Owner(static_cast<const Object*>(object.Get())) {}

    // Ends with the object only, however often it goes back to its pool.
    static Owner AcrossLives(const Object& object) { return {object, object.Slot().generation}; }

    bool IsAlive() const { return _counter && *_counter == _expected; }
    bool Is(const Object& object) const { return _object == &object && IsAlive(); }
    // The owner's class, for messages.
    const std::type_info& Type() const { return IsAlive() ? typeid(*_object) : typeid(Object); }

private:
    Owner(const Object& object, const std::uint32_t& counter)
        : _object(&object), _counter(&counter), _expected(counter) {}

    const Object* _object = nullptr;
    const std::uint32_t* _counter = nullptr;
    std::uint32_t _expected = 0;
};

} // namespace Platform
