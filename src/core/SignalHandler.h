#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace Game {

// The handler list behind a Signal, and its rules of registration. It knows nothing of argument types, so all signals
// share its code.
class SignalHandler {
public:
    struct Action {
        Owner target;
        void* self;
        bool isSceneObject;
        std::string_view method; // qualified, such as "Game::EffectManager::OnEnemyDeath"
        void (*call)();          // really takes `self` and the signal's arguments
    };
    using Actions = std::shared_ptr<const std::vector<Action>>;

    enum class Limit { OnePerTarget, OnePerTargetAndMethod };

    // Refuses a duplicate. The first comparable entry whose target is no live scene object makes way for the new one.
    void Register(const Action& action, Limit limit);
    void Unregister(const void* self, std::string_view method);
    void Empty() { _registeredActions.reset(); }

    // May be null. Every change replaces the list, so one that is being walked stays as it is.
    Actions Current() const { return _registeredActions; }

    template <auto Method>
    static std::string_view NameOf() {
        static const std::string_view name = MethodIn(__PRETTY_FUNCTION__);
        return name;
    }

private:
    static std::string_view MethodIn(std::string_view signature);

    Actions _registeredActions;
};

} // namespace Game
