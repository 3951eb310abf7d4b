/*
 * Runs the tab bar: selecting a tab shrinks the one before it, grows the new one and asks the
 * UIStateService for its page. The first selection is made by Start through the same handler that
 * the clicks use. _currentIndex names the tab to shrink next and makes a second click on the
 * selected tab do nothing.
 */
#include "flow/menu/UIMainMenuBar.h"

#include "core/save/SaveService.h"
#include "flow/meta/Unlocks.h"
#include "flow/ui/UIMotion.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIMainMenuBar::Start() {
    for (int index = 0; index < TabCount; ++index) {
        if (Button* button = buttons[index]) {
            // Animate scales from these sizes, so they are read before the first selection below
            // starts to change them.
            _restingSizes[index] = button->Frame().size;
            button->Host().FindChild("Immovable")->SetActive(false);
            button->OnClick.Subscribe(this, [this, index] { OnButtonClicked(index); });
        }
    }
    OnButtonClicked(StagesTab);

    const bool hasSpire = Services::Get<SaveService>().Record().UnlockedFeatures.Contains(Unlocks::Spire);
    SpireButtonUnlocked->SetActive(hasSpire);
    SpireButtonLocked->SetActive(!hasSpire);
}

void UIMainMenuBar::OnButtonClicked(int index) {
    // An index outside the five places makes at() throw; an empty place is ignored.
    if (index == _currentIndex || !buttons.at(index))
        return;
    if (_currentIndex >= 0)
        Animate(_currentIndex, false);
    Animate(index, true);
    const UIState page = index == ShopTab     ? _shopState
                         : index == StagesTab ? _mainMenuLevelsState
                         : index == SpireTab  ? _gameSpireState
                                              : UIState{};
    // Places 1 and 3 have no page: they animate, but no state is set.
    if (page)
        Services::Get<UIStateService>().SetState(page, true);
    _currentIndex = index;
}

void UIMainMenuBar::Animate(int index, bool isSelected) {
    SceneObject& tab = buttons[index]->Host();
    SceneObject& movable = *tab.FindChild("Movable");
    RectTransform& rect = buttons[index]->Frame();
    // A quick change of tab can come before the last tweens end, and two tweens would then drive
    // the same values.
    Tweens::Kill(tab);
    Tweens::Kill(movable);
    Tweens::Kill(rect);

    // With a grow scale of 1.2, a tab that rests 200 wide goes to 240, and back to 200 when
    // deselected.
    const float scale = isSelected ? growScaleArray[index] : 1;
    const Vec2 size = _restingSizes[index] * scale;
    DOSizeDelta(rect, size.x, size.y, animationDuration);
    DOFlexibleWidth(rect, scale, animationDuration);
    Tweens::MoveLocalY(movable, isSelected ? moveUpDistanceArray[index] : 0, animationDuration).SetEase(Ease::OutBack);
    Tweens::Scale(movable, scale, animationDuration);
    Tweens::Scale(tab, scale, animationDuration);
    tab.FindChild("Immovable")->SetActive(isSelected);
}

} // namespace Game
