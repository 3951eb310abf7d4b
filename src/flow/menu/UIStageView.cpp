/*
 * Sets a stage picture's sprite, lock and tint, and fades it by its place on the screen whenever
 * the menu signals that the row has moved.
 */
#include "flow/menu/UIStageView.h"

#include "flow/menu/UIMainMenu.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game {

void UIStageView::Awake() {
    UIMainMenu::OnLevelsMoved.Register<&UIStageView::OnLevelsMoved>(this);
}

void UIStageView::SetImageAndLock(bool isUnlocked, const LevelInfData& data) {
    SetImage(isUnlocked ? data.LevelSprite : data.LevelSpriteLocked);
    SetLockStatus(!isUnlocked);
}

void UIStageView::SetImage(Sprite sprite) {
    _levelImage->sprite = sprite;
}

void UIStageView::SetLockStatus(bool locked) {
    _lock->Host().SetActive(locked);
    // The alpha belongs to the fade in OnLevelsMoved, so a change of tint keeps it.
    _levelImage->color = (locked ? _colorLocked : Colors::White).WithAlpha(_levelImage->color.a);
}

void UIStageView::OnLevelsMoved() {
    const float middle = Screen::Width() / 2;
    // On a screen 1920 wide, a picture centred at 960 is opaque, at 480 half faded, and at either
    // edge or beyond invisible.
    _levelImage->color.a = Clamp01(1 - std::abs(_levelImage->Frame().ScreenCenter().x - middle) / middle);
}

} // namespace Game
