#pragma once

#include <map>
#include <vector>

#include "combat/weapons/WeaponType.h"
#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

class ICharacter;

// One character's tab on the level-up screen: portrait, name, and what the character carries. A kind keeps its slot for
// the whole run, also once an evolution has retired it.
class AICOUpgradeUIUnit final : public Component {
public:
    // Set by the builder
    Ref<Platform::Button> Button;
    Ref<Image> Portrait;
    Ref<TextLabel> Name;
    Ref<SceneObject> selectedGO, UnselectedGO;
    Ref<CanvasGroup> contents; // dimmed while the other tab is selected
    std::vector<Ref<Image>> WeaponImages, PassiveImages;

    Ref<ICharacter> Character;
    int Order = -1; // among the living characters

    void Show(ICharacter& character, int order);
    void Selected(bool isSelected);
    void AddIcons();
    void AddNewIcon(WeaponType weaponType);
    // Empties every slot.
    void DeactivateAllImages();
    void DisplayDictionaries() const;

private:
    std::map<WeaponType, int> _weaponSlotMapping, _passiveSlotMapping;
};

} // namespace Game
