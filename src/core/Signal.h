#pragma once

#include <type_traits>

#include "core/SignalHandler.h"
#include "platform/Forward.h"

namespace Game {

// A gameplay event. Components register when they start and unregister when they are destroyed:
//
//     EnemyEvents::OnEnemyDeath.Register<&EffectManager::OnEnemyDeath>(this);
//
// `Signal<>` takes one handler for each object, a signal with arguments one for each object and method. Handlers run in
// the order registered, as the list stood when Invoke began; those of destroyed objects are skipped, and an exception
// reaches the caller of Invoke. Raising allocates nothing.
template <class... Args>
class Signal {
public:
    template <auto Method, std::derived_from<Object> Self>
    void Register(Self* self) {
        const Call call = [](void* target, Args... args) { (static_cast<Self*>(target)->*Method)(args...); };
        _signalHandler.Register({Owner::AcrossLives(*self), self, std::is_base_of_v<Platform::Component, Self>,
                                 SignalHandler::NameOf<Method>(), reinterpret_cast<void (*)()>(call)},
                                sizeof...(Args) == 0 ? SignalHandler::Limit::OnePerTarget
                                                     : SignalHandler::Limit::OnePerTargetAndMethod);
    }

    template <auto Method, class Self>
    void Unregister(Self* self) {
        _signalHandler.Unregister(self, SignalHandler::NameOf<Method>());
    }

    void Invoke(Args... args) const {
        if (const SignalHandler::Actions actions = _signalHandler.Current())
            for (const SignalHandler::Action& action : *actions)
                if (action.target.IsAlive())
                    reinterpret_cast<Call>(action.call)(action.self, args...);
    }

    void Empty() { _signalHandler.Empty(); }

private:
    using Call = void (*)(void*, Args...);

    SignalHandler _signalHandler;
};

} // namespace Game
