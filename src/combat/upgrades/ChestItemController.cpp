/*
 * Resets a wheel slot for a new item, toggles its highlight and enlarges it on a win.
 */
#include "combat/upgrades/ChestItemController.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace Game {
namespace {

constexpr float WonScale = 1.28f, SwellSeconds = 0.3f;

} // namespace

void ChestItemController::SetItem(Sprite sprite, const WeaponData& data) {
    itemImage->sprite = sprite;
    weaponData = &data;
    // A swelling still under way would overwrite the scale reset below.
    Tweens::Kill(Host());
    Host().SetLocalScale(1);
}

void ChestItemController::SetSelected(bool selected) {
    selectedImage->SetEnabled(selected);
}

void ChestItemController::MarkAsWon() {
    Tweens::Kill(Host());
    Tweens::Scale(Host(), WonScale, SwellSeconds).SetEase(Ease::OutBack);
}

} // namespace Game
