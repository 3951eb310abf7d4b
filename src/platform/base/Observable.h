#pragma once

#include "platform/base/Event.h"

namespace Platform {

// A value that tells its subscribers when it changes, at its first Set, and on Sync.
template <class T>
class Observable {
public:
    Observable() = default;
    explicit Observable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (_wasSet && value == _value)
            return;
        _value = std::move(value);
        _wasSet = true;
        Sync();
    }

    void Sync() const { _changed.Invoke(_value); }

    // The callback also runs at once, with the current value.
    void Subscribe(Owner owner, std::function<void(const T&)> callback) {
        _changed.Subscribe(owner, callback);
        Guarded(owner.Type(), [&] { callback(_value); });
    }

    template <class Self, class Class, class Param>
    void Subscribe(Self* self, void (Class::*method)(Param)) {
        Subscribe(self, [self, method](const T& value) { (self->*method)(value); });
    }

    void Unsubscribe(const Object* owner) { _changed.Unsubscribe(owner); }

private:
    T _value{};
    bool _wasSet = false;
    Event<const T&> _changed;
};

} // namespace Platform
