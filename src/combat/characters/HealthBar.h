#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

class ICharacter;

// The bar on the HUD that follows one character. It widens with the maximum health, drains quickly, changes colour as
// it empties and hides while its character is down. The companion's wears a look of its own and keeps off the hero.
class HealthBar : public Component {
public:
    Ref<Image> _healthBar, _backgroundHealthBar; // the fill and its frame; set by the builder

    void InitializeHealthBar(ICharacter& character);
    ICharacter* GetBarOwner() const { return _character; }
    void UpdateHealthBar(float current, float maximum, bool animated);

private:
    void OnUpdateHealth(int health);
    void OnMaxHealthChanged(float maximum);
    void WearCompanionLook();

    Ref<ICharacter> _character;
    bool _isCompanion = false;
    Tween _fill;
};

} // namespace Game
