#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Console.h"
#include "platform/base/Object.h"

namespace Platform {

// A list of callbacks, each dropped with its owner. They run in the order subscribed, and one that throws is logged
// without stopping the others. A callback may subscribe (effective from the next Invoke), unsubscribe (effective at
// once), invoke the event again, or destroy it.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;
    ~Event() { Clear(); }

    void Subscribe(Owner owner, Callback callback) {
        if (!_state)
            _state = std::make_shared<State>();
        _state->Compact();
        _state->entries.push_back(std::make_unique<Entry>(Entry{owner, std::move(callback)}));
    }

    template <class Self, class Class, class Result, class... Params>
    void Subscribe(Self* self, Result (Class::*method)(Params...)) {
        Subscribe(self, [self, method](Args... args) { (self->*method)(args...); });
    }

    // Removes every callback of that owner.
    void Unsubscribe(const Object* owner) {
        for (size_t i = 0; _state && owner && i < _state->entries.size(); ++i)
            if (_state->entries[i]->owner.Is(*owner))
                _state->entries[i]->owner = {};
    }

    void Clear() {
        for (size_t i = 0; _state && i < _state->entries.size(); ++i)
            _state->entries[i]->owner = {};
    }

    bool HasSubscribers() const {
        for (size_t i = 0; _state && i < _state->entries.size(); ++i)
            if (_state->entries[i]->owner.IsAlive())
                return true;
        return false;
    }

    void Invoke(Args... args) const {
        if (!_state)
            return;
        const std::shared_ptr<State> state = _state; // the event itself may be gone after a callback
        ++state->depth;
        for (size_t i = 0, count = state->entries.size(); i < count; ++i) {
            const Entry& entry = *state->entries[i];
            if (entry.owner.IsAlive())
                Guarded(entry.owner.Type(), [&] { entry.callback(args...); });
        }
        --state->depth;
    }

private:
    struct Entry {
        Owner owner;
        Callback callback;
    };

    struct State {
        std::vector<std::unique_ptr<Entry>> entries;
        int depth = 0;

        // Only when the list would have to grow, which keeps subscribing O(1) on average.
        void Compact() {
            if (depth == 0 && entries.size() == entries.capacity())
                std::erase_if(entries, [](const auto& entry) { return !entry->owner.IsAlive(); });
        }
    };

    std::shared_ptr<State> _state;
};

} // namespace Platform
