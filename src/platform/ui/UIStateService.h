#pragma once

#include "platform/base/Event.h"
#include "platform/scene/Service.h"
#include "platform/ui/UIState.h"

namespace Platform {

class SceneObject;

// Keeps the active UI states, and shows and hides the panels bound to them. A change of scene clears every state.
class UIStateService : public Service {
public:
    // After the panels have followed.
    Event<UIState, bool> OnStateChanged;

    // Activating a state deactivates the others of its layer. Panels that go are hidden before those that come are
    // shown, and all of it happens before the call returns.
    void SetState(UIState state, bool active);
    bool IsActive(UIState state) const;
    // By name, for lists of states that come from content.
    bool IsActive(std::string_view name) const { return IsActive(UIState{name}); }

    // From now on the object is active exactly while one of the states is; it stays up when one of them replaces
    // another. A panel that is bound while it is being built does not wake until it is first shown.
    void Bind(SceneObject& panel, std::vector<UIState> states);
    void Bind(SceneObject& panel, UIState state) { Bind(panel, std::vector{state}); }

    void Preprocess() override;

private:
    struct Binding {
        Ref<SceneObject> panel;
        std::vector<UIState> states;
    };

    bool IsWanted(const Binding& binding) const;
    void UpdatePanels(const std::vector<UIState>& touched);

    std::vector<UIState> _active;
    std::vector<Binding> _bindings;
};

} // namespace Platform
