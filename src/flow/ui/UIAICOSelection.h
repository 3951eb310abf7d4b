#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"
#include <functional>
#include <vector>

namespace Game {

struct GameCharacterData;

// One slot of the companion picker: a portrait between two arrows.
class UIAICOSelectionContainer : public Component {
public:
    // Takes the slot's index.
    using Step = std::function<void(int)>;

    Ref<Image> icon;
    Ref<Button> rightButton, leftButton;

    void SetData(int characterIndex, const GameCharacterData& characterData, Step onRight, Step onLeft);

    void Awake() override;

private:
    int _characterIndex = 0;
    Step _onRight, _onLeft;
};

// Lets the player leaf through the companions for each slot, with the game paused. It keeps the selections, and nothing
// else reads them: a run's companion follows from its stage.
class UIAICOSelection : public Component {
public:
    std::vector<Ref<UIAICOSelectionContainer>> containers;
    Ref<Button> confirmButton;
    UIState nextState;

    // For each slot, an index into the game manager's companions.
    const std::vector<int>& Selections() const { return _selections; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(int slot, int by);
    void Refresh();

    std::vector<int> _selections; // empty until first shown with a companion to offer
};

} // namespace Game
