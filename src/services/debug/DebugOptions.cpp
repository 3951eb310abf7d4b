/*
 * Carries out the options window's actions on the currency, character and device services, and
 * passes the debug button's setting on to the game manager.
 */
#include "services/debug/DebugOptions.h"

#include "combat/characters/CharacterService.h"
#include "core/currency/CurrencyIds.h"
#include "core/currency/CurrencyService.h"
#include "data/device/DeviceManager.h"
#include "flow/GameManager.h"
#include "platform/base/Console.h"

namespace Game {
namespace {

// The player is the first character and the companion the second.
void HurtCharacter(int index) {
    const GameManager* game = GameManager::Instance();
    const auto& characters = Services::Get<CharacterService>().Characters;
    // All three conditions are needed: a game, a run that is ready, and a character at that place.
    // With the player alone, index 1 is not below a count of 1, so nobody is hurt.
    if (game && game->IsGameReady() && index < characters.Count())
        characters[index]->TakeDamage(50);
}

} // namespace

void DebugOptions::Preprocess() {
    // From here on, each Set of the option reaches the game manager.
    ShowDebugButton.OnSet.Subscribe(this, GameManager::SetShowDebugButton);
}

void DebugOptions::Give1k2k() {
    auto& currencies = Services::Get<CurrencyService>();
    currencies.AddCurrencyAmount(CurrencyIds::SoftCurrency, 1000, /*forceSave=*/false);
    currencies.AddCurrencyAmount(CurrencyIds::HardCurrency, 2000, /*forceSave=*/false);
}

void DebugOptions::RegisterDeviceAsDev() {
    StartTask(this, DeviceManager::WriteDeviceDataAsync());
}

void DebugOptions::DamagePlayer50() {
    HurtCharacter(0);
}

void DebugOptions::DamageAICO50() {
    HurtCharacter(1);
}

// Option::Set calls this after storing the value and before telling the listeners.
void DebugOptions::LogChange(std::string_view name, std::string_view value) {
    Console::Log(fmt::format("[DebugOptions] {} value changed to {}", name, value));
}

} // namespace Game
