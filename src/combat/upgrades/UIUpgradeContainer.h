#pragma once

#include <functional>
#include <vector>

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

class WeaponsHandler;
struct WeaponData;

// One card of the level-up screen: a weapon at the level that the card would give.
class UIUpgradeContainer final : public Component {
public:
    // With the card's kind and its Index.
    using SelectCallback = std::function<void(WeaponType, int)>;

    static inline Event<> OnUpgradeHasBeenSelected;

    // Set by the builder
    Ref<TextLabel> _name, _description;
    Ref<Image> _icon, _frame, _noMoreLevelImage;
    Sprite _plainFrame, _evoFrame;
    std::vector<Ref<Image>> _levelStars, _levelStarsBlinking; // the parent of each pair is its slot
    Color _blinkingStarMat, _blinkingStarEvoMat;              // laid over a blinking star, by its alpha
    Ref<Button> _btnSelectUpgrade;
    Ref<SceneObject> _selectedBorder;
    Ref<SceneObject> _evoText; // the hint that the owner holds this kind's partner in an evolution
    Ref<Image> _evoIcon;
    Ref<SceneObject> _newTag, _evolutionTag;
    int Index = 0; // in its row

    void ShowWeaponData(const WeaponData& wd, int weaponLevel, WeaponType weaponType, SelectCallback onSelectUpgrade,
                        WeaponsHandler& weaponsHandler);
    // Names the weapon, with nothing to choose.
    void ShowEmptyData(const WeaponData& wd);
    void OnSelectUpgradePressedButton();

    bool IsSelectionable() const;
    void UpdateSelectabily(bool selectable);
    void UpdateSelected(bool selected) { _selectedBorder->SetActive(selected); }

private:
    void ShowStars(int slots, int weaponLevel, bool isEvolution);
    void ShowEvolutionHint(WeaponType weaponType, const WeaponsHandler& weaponsHandler);

    SelectCallback _onSelectUpgrade;
    const WeaponData* _weaponData = nullptr;
};

} // namespace Game
