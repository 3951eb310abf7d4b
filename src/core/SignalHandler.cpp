/*
 * Register and Unregister copy the current list, edit the copy and publish it as the new one. The
 * cost thus falls on registration, while raising a signal merely takes a shared pointer. Entries
 * are told apart by the target's address and the method's qualified name.
 */
#include "core/SignalHandler.h"

#include <fmt/format.h>

#include "core/OrrowinLogger.h"

namespace Game {
namespace {

// Splits at the last "::", so "Game::EffectManager::OnEnemyDeath" becomes "Game::EffectManager -
// OnEnemyDeath". The name must contain one.
std::string ClassAndMethod(std::string_view method) {
    const size_t split = method.rfind("::");
    return fmt::format("{} - {}", method.substr(0, split), method.substr(split + 2));
}

} // namespace

void SignalHandler::Register(const Action& action, Limit limit) {
    std::vector<Action> actions = _registeredActions ? *_registeredActions : std::vector<Action>();
    for (auto entry = actions.begin(); entry != actions.end(); ++entry) {
        // Under OnePerTarget nothing is skipped, so a second method of the same object counts as a
        // duplicate too.
        if (limit == Limit::OnePerTargetAndMethod && entry->method != action.method)
            continue;
        // Tested before the address, since a destroyed target's address may now belong to the
        // object being registered, which would then be refused.
        if (!entry->isSceneObject || !entry->target.IsAlive()) {
            OrrowinLogger::LogWarning("The action is already registered but target is null. Deleted the action. " +
                                      ClassAndMethod(entry->method));
            // Erasing invalidates the loop's iterators, so the loop must end here.
            actions.erase(entry);
            break;
        }
        if (entry->self == action.self) {
            OrrowinLogger::LogWarning("The action is already registered. " + ClassAndMethod(entry->method));
            OrrowinLogger::LogWarning("The action is already registered.");
            return;
        }
    }
    actions.push_back(action);
    _registeredActions = std::make_shared<const std::vector<Action>>(std::move(actions));
}

void SignalHandler::Unregister(const void* self, std::string_view method) {
    if (!_registeredActions)
        return;
    std::vector<Action> actions = *_registeredActions;
    // A dead entry may bear the address that its successor has been given.
    const auto entry = std::ranges::find_if(actions, [&](const Action& action) {
        return action.self == self && action.method == method && action.target.IsAlive();
    });
    if (entry == actions.end())
        return;
    actions.erase(entry);
    _registeredActions = std::make_shared<const std::vector<Action>>(std::move(actions));
}

// The compiler writes "... [with auto Method = &Game::Class::Name; ...]".
std::string_view SignalHandler::MethodIn(std::string_view signature) {
    // Steps past the three characters of the marker. The result is a view, not a copy, and stays
    // valid because NameOf passes in __PRETTY_FUNCTION__, which lasts as long as the program.
    signature.remove_prefix(signature.find("= &") + 3);
    return signature.substr(0, signature.find_first_of(";]"));
}

} // namespace Game
