/*
 * Does a consumable's whole work inside Upgrade, without calling the base method, and returns 0 as
 * the level.
 */
#include "combat/weapons/kinds/Consumables.h"

#include "combat/characters/ICharacter.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/GameRunCurrencyService.h"

namespace Game {

int WeaponBurger::Upgrade() {
    // Health is added in whole points, hence the conversion.
    CharacterOwner->IncreaseHealth(ToInt(Level().amount), /*showNumber=*/true);
    return 0;
}

int WeaponExtraCoins::Upgrade() {
    Services::Get<GameRunCurrencyService>().AddGameRunCurrencyAmount(CurrencyIds::SoftCurrency, Level().amount);
    return 0;
}

} // namespace Game
