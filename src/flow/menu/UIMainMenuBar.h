#pragma once

#include <array>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

// The tab bar, with five places of which some may be empty. The selected tab grows, lifts its child "Movable" and shows
// its child "Immovable".
class UIMainMenuBar : public Component {
public:
    static constexpr int TabCount = 5;
    static constexpr int ShopTab = 0, StagesTab = 2, SpireTab = 4;

    std::array<Ref<Button>, TabCount> buttons;
    std::array<float, TabCount> growScaleArray{}, moveUpDistanceArray{};
    float animationDuration = 0.3f;
    Ref<SceneObject> SpireButtonLocked, SpireButtonUnlocked;
    // The pages that the shop, stages and spire tabs open.
    UIState _shopState, _mainMenuLevelsState, _gameSpireState;

    void OnButtonClicked(int index);

    void Start() override;

private:
    void Animate(int index, bool isSelected);

    std::array<Vec2, TabCount> _restingSizes{};
    int _currentIndex = -1;
};

} // namespace Game
