#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

class ICharacter;

// The bar on the HUD that follows one character. It widens with the maximum health, drains over half a second, changes
// colour as it empties and hides while its character is down. Every bar takes its look from its template and its
// colours from the player's tuning, so the hero's and the companion's differ only in where they stand and how full.
class HealthBar : public Component {
public:
    Ref<Image> _healthBar, _backgroundHealthBar; // the fill and its frame; set by the builder

    void InitializeHealthBar(ICharacter& character);
    ICharacter* GetBarOwner() const { return _character; }
    void UpdateHealthBar(float current, float maximum, bool animated);

private:
    void OnUpdateHealth(int health);
    void OnMaxHealthChanged(float maximum);

    Ref<ICharacter> _character;
    Tween _fill;
};

} // namespace Game
