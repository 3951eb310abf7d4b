/*
 * Fills a reward card from one row of a weapon's levels and brings it onto the screen. Filling and
 * showing are separate steps, and both ways of showing go through the same reset, which ends a
 * slide still under way.
 */
#include "combat/upgrades/UIChestRewardItemController.h"

#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponManager.h"
#include "platform/base/Text.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Game {
namespace {

constexpr float SlideSeconds = 1;

} // namespace

void UIChestRewardItemController::SetItem(const WeaponData& data, int itemLevel) {
    const WeaponLevelData& row = data.levels.at(itemLevel);
    const std::optional<WeaponType> kind = WeaponExtension::GetWeaponType(data.id);
    itemImage->sprite = WeaponManager::Instance()->Config().GetSprite(row.sprite);
    frameImage->sprite = kind && WeaponExtension::IsEvo(*kind) ? evoFrame : plainFrame;
    itemNameText->SetText(ToUpper(data.name)); // as on the cards of a level-up
    itemDescriptionText->SetText(row.description);
    for (int i = 0; i < std::ssize(_levelStarsActive); ++i) {
        SceneObject& star = _levelStarsActive[i]->Host();
        // The parents show how many levels the weapon has, and the stars how many are reached: row
        // 2 of five gives five places with three lit.
        star.Parent()->SetActive(i < std::ssize(data.levels));
        star.SetActive(i <= itemLevel);
    }
}

void UIChestRewardItemController::ShowWithAnimate(float delay) {
    Show(true);
    // Has to follow Show, which puts the card back at its resting place.
    rootTransform->SetLocalPosition({0, -2 * Screen::Height(), 0});
    _slide = Tweens::MoveLocalY(*rootTransform, 0, SlideSeconds).SetDelay(delay).SetEase(Ease::OutExpo).SetSnapping();
}

void UIChestRewardItemController::Show(bool toggle) {
    _slide.Kill();
    rootTransform->SetLocalPosition({});
    Host().SetActive(toggle);
}

} // namespace Game
