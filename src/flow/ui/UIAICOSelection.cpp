/*
 * Runs the companion picker: the arrows of a slot call back into the picker, which moves that
 * slot's selection and redraws all slots. Selections are indices into the game manager's companion
 * list and outlive a closing, so reopening shows the same picks. The pause requested on enabling
 * is given back on disabling.
 */
#include "flow/ui/UIAICOSelection.h"

#include "combat/characters/GameCharacterData.h"
#include "companion/CompanionManager.h"
#include "core/time/TimeService.h"
#include "flow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIStateService.h"

namespace Game {

namespace {

const std::vector<GameCharacterData*>& Companions() {
    return GameManager::Instance()->activeAicoCharacters;
}

} // namespace

void UIAICOSelectionContainer::Awake() {
    // Copies, because a step refreshes this slot and so replaces them.
    rightButton->OnClick.Subscribe(this, [this] { Step{_onRight}(_characterIndex); });
    leftButton->OnClick.Subscribe(this, [this] { Step{_onLeft}(_characterIndex); });
}

void UIAICOSelectionContainer::SetData(int characterIndex, const GameCharacterData& characterData, Step onRight,
                                       Step onLeft) {
    _characterIndex = characterIndex;
    icon->sprite = Sprite(characterData.spriteForDialogs);
    _onRight = std::move(onRight);
    _onLeft = std::move(onLeft);
}

void UIAICOSelection::Awake() {
    confirmButton->OnClick.Subscribe(this, [this] { Services::Get<UIStateService>().SetState(nextState, true); });
}

void UIAICOSelection::OnEnable() {
    Services::Get<TimeService>().RequestPause(this);
    // Fills the slots once, going round the list when there are more slots than companions: three
    // slots and two companions give 0, 1, 0.
    if (_selections.empty() && !Companions().empty())
        for (size_t slot = 0; slot < containers.size(); ++slot)
            _selections.push_back(static_cast<int>(slot % Companions().size()));
    Refresh();
}

void UIAICOSelection::OnDisable() {
    Services::Get<TimeService>().FreePause(this);
}

void UIAICOSelection::Move(int slot, int by) {
    const int count = static_cast<int>(Companions().size());
    // Adding the count first keeps a step back from 0 out of the negatives: with three companions,
    // (3 + 0 - 1) % 3 is 2.
    _selections[slot] = (count + _selections[slot] + by) % count;
    Refresh();
}

void UIAICOSelection::Refresh() {
    const auto next = [this](int slot) { Move(slot, 1); };
    const auto previous = [this](int slot) { Move(slot, -1); };
    for (int slot = 0; slot < std::ssize(containers); ++slot) {
        const bool hasSelection = slot < std::ssize(_selections);
        // A slot without a selection is hidden and gets no data, since there is no index to look
        // up.
        containers[slot]->Host().SetActive(hasSelection && slot < CompanionManager::Instance()->NumActiveAICOs);
        if (hasSelection)
            containers[slot]->SetData(slot, *Companions().at(_selections[slot]), next, previous);
    }
}

} // namespace Game
