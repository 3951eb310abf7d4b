/*
 * Fills a level-up card and reports the player's choice of it. Showing a weapon starts from the
 * empty card, which can't be chosen, and opens it for selection only once a row for the offered
 * level is found. A press turns the stored weapon's id back into its kind, hands that to the
 * callback given with the weapon, and then raises the static event shared by the cards.
 */
#include "combat/upgrades/UIUpgradeContainer.h"

#include "combat/characters/ICharacter.h"
#include "combat/upgrades/UpgradeService.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/OrrowinLogger.h"
#include "platform/base/Text.h"
#include "platform/ui/Button.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

void UIUpgradeContainer::ShowWeaponData(const WeaponData& wd, int weaponLevel, WeaponType weaponType,
                                        SelectCallback onSelectUpgrade, WeaponsHandler& weaponsHandler) {
    // Resets what an earlier weapon left on the card, such as the evolution hint. The early return
    // below relies on this to leave the card unselectable.
    ShowEmptyData(wd);
    _onSelectUpgrade = std::move(onSelectUpgrade);

    const int levels = static_cast<int>(wd.levels.size());
    const bool isEvolution = WeaponExtension::IsEvo(weaponType), isFiller = UpgradeService::IsFiller(weaponType);
    ShowStars(isFiller ? 0 : levels, weaponLevel, isEvolution);
    _frame->sprite = isEvolution ? _evoFrame : _plainFrame;
    _evolutionTag->SetActive(isEvolution);
    _newTag->SetActive(weaponLevel == 1 && !isEvolution && !isFiller);
    if (!isEvolution)
        ShowEvolutionHint(weaponType, weaponsHandler);

    // Levels count from 1 and rows from 0. With five rows, level 5 reads row 4, while level 6
    // keeps the state without a further level. Level 0 would make at() throw.
    if (weaponLevel > levels)
        return;
    const WeaponLevelData& row = wd.levels.at(weaponLevel - 1);
    _description->SetText(row.description);
    _icon->sprite = WeaponManager::Instance()->Config().GetSprite(row.sprite);
    _noMoreLevelImage->Host().SetActive(false);
    UpdateSelectabily(true);
}

void UIUpgradeContainer::ShowEmptyData(const WeaponData& wd) {
    // Only the address is kept and it is read again on a press, so the data must outlive its time
    // on the card.
    _weaponData = &wd;
    _name->SetText(ToUpper(wd.name));
    _description->SetText("");
    _icon->sprite = wd.levels.empty() ? Sprite() : WeaponManager::Instance()->Config().GetSprite(wd.levels[0].sprite);
    _evoText->SetActive(false);
    _noMoreLevelImage->Host().SetActive(true);
    UpdateSelectabily(false);
}

void UIUpgradeContainer::ShowStars(int slots, int weaponLevel, bool isEvolution) {
    for (int i = 0; i < std::ssize(_levelStars); ++i) {
        SceneObject& star = _levelStars[i]->Host();
        star.Parent()->SetActive(i < slots);
        star.SetActive(i < weaponLevel);
        // Only the star of the offered level blinks: at level 3 of five, stars 0 to 2 are lit and
        // star 2 blinks. Both star lists are read with the same index, so the blinking one must be
        // at least as long.
        _levelStarsBlinking[i]->Host().SetActive(i == weaponLevel - 1);
        _levelStarsBlinking[i]->flash = isEvolution && slots == 1 ? _blinkingStarEvoMat : _blinkingStarMat;
    }
}

void UIUpgradeContainer::ShowEvolutionHint(WeaponType weaponType, const WeaponsHandler& weaponsHandler) {
    const WeaponManager& manager = *WeaponManager::Instance();
    const WeaponData* evoData = nullptr;
    const ItemWeapon* evolution = nullptr;
    if (!manager.IsWeaponHaveEvo(weaponType, evoData, evolution))
        return;
    // A passive looks for its partners in one list of the evolution, and other kinds in the other.
    // Without a listed partner, or with none held by the owner, the hint stays hidden as
    // ShowEmptyData left it.
    const auto& partners = WeaponExtension::IsPassive(weaponType) ? evolution->requiresMax : evolution->requiresAny;
    if (partners.empty() || !weaponsHandler.Owner->HasWeaponsAny(partners))
        return;
    _evoText->SetActive(true);
    _evoIcon->sprite = manager.Config().GetSprite(partners.front());
}

void UIUpgradeContainer::OnSelectUpgradePressedButton() {
    if (!_weaponData)
        return;
    Services::Get<AnalyticsService>().TrackFtuxStage1LevelUpTutSelectSkill();
    const std::optional<WeaponType> kind = WeaponExtension::GetWeaponType(_weaponData->id);
    if (!kind)
        return OrrowinLogger::LogError("WeaponType not found for weapon id: " + _weaponData->id);
    OrrowinLogger::Log(
        fmt::format("Selected upgrade for weapon id: {} type : {} from UIUpgradeContainer at index: {} named: {}",
                    _weaponData->id, EnumName(*kind), Index, Host().name));
    // The callback runs before the event, so listeners are told after the card's own handler has
    // had the choice.
    _onSelectUpgrade(*kind, Index);
    OnUpgradeHasBeenSelected.Invoke();
}

bool UIUpgradeContainer::IsSelectionable() const {
    return _btnSelectUpgrade->interactable;
}

void UIUpgradeContainer::UpdateSelectabily(bool selectable) {
    _btnSelectUpgrade->interactable = selectable;
}

} // namespace Game
