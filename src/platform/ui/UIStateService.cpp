/*
 * Keeps a list of the active states and switches the bound panels to match it. A call that sets a
 * state first rewrites the list, then updates the panels that name a touched state, and raises its
 * events last, those for displaced states before the one for the state itself.
 */
#include "platform/ui/UIStateService.h"

#include "platform/scene/SceneLoader.h"
#include "platform/scene/SceneObject.h"

#include <utility>

namespace Platform {

void UIStateService::Preprocess() {
    // The exchange empties the list before the panels are judged, so those bound to a formerly
    // active state find nothing that wants them. No OnStateChanged is raised here.
    Engine::Get<SceneLoader>().OnSceneUnloaded.Subscribe(this, [this] { UpdatePanels(std::exchange(_active, {})); });
}

void UIStateService::SetState(UIState state, bool active) {
    if (!state)
        return;
    const bool wasActive = IsActive(state);
    // The state itself must stay first: the events below skip one entry to reach the displaced
    // ones.
    std::vector<UIState> touched{state};
    for (const UIState& other : _active)
        if (active && other != state && !state.layer.empty() && other.layer == state.layer)
            touched.push_back(other);
    // The state itself is erased too, so activating it twice leaves one entry.
    for (const UIState& leaving : touched)
        std::erase(_active, leaving);
    if (active)
        _active.push_back(state);

    UpdatePanels(touched);
    for (const UIState& displaced : touched | std::views::drop(1))
        OnStateChanged.Invoke(displaced, false);
    if (active != wasActive)
        OnStateChanged.Invoke(state, active);
}

bool UIStateService::IsActive(UIState state) const {
    return std::ranges::find(_active, state) != _active.end();
}

void UIStateService::Bind(SceneObject& panel, std::vector<UIState> states) {
    // Binding a panel again replaces its former states; bindings whose panel is gone are dropped
    // on the way.
    std::erase_if(_bindings, [&](const Binding& binding) { return !binding.panel || binding.panel == &panel; });
    _bindings.push_back({panel, std::move(states)});
    panel.SetActive(IsWanted(_bindings.back()));
}

bool UIStateService::IsWanted(const Binding& binding) const {
    return std::ranges::any_of(binding.states, [this](UIState state) { return IsActive(state); });
}

void UIStateService::UpdatePanels(const std::vector<UIState>& touched) {
    // A copy, and each panel judged only when its turn comes: panels set states and bind others as they come and go.
    std::vector<Binding> affected;
    for (const Binding& binding : _bindings)
        if (std::ranges::find_first_of(binding.states, touched) != binding.states.end())
            affected.push_back(binding);
    // The first pass hides, the second shows. A panel bound to both the old and the new state is
    // still wanted in the first pass, so it never blinks off.
    for (const bool showing : {false, true})
        for (const Binding& binding : affected)
            if (binding.panel && IsWanted(binding) == showing)
                binding.panel->SetActive(showing);
}

} // namespace Platform
