#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/scene/Template.h"

namespace Game {

class CurrencyContainer;
class ICharacter;
class OwnedItemView;
struct WeaponData;

// The HUD: a health bar for each character, the time left or the event that has stopped it, kills, coins, the owned
// weapons and the pause button. It polls nothing: every part follows a value or a signal.
class UIGameplayController : public Component {
public:
    Template _healthBarTemplate;
    Ref<SceneObject> _healthBarRoot;
    Ref<TextLabel> _timerTextMinutes, _timerTextSeconds;
    Ref<SceneObject> _timeHolderRoot, _eventHolderRoot;
    Ref<TextLabel> _eventText, _killCountText, _softCurrencyText;
    std::vector<Ref<OwnedItemView>> _ownedItemViews;
    Ref<Button> _pauseButton;

    // An index beyond the slots shows nothing.
    void AddOwnedItem(const WeaponData& weaponData, int index);
    void ClearOwnedItems();
    void TogglePauseButton(bool active);
    void OnPause();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnDestroy() override;

private:
    void AddHealthBar(ICharacter& character);
    void RemoveHealthBar(ICharacter& character);
    void OnTimeChanged(int levelTime);
    void OnGameEventStart(const std::string& text);
    void OnGameEventEnd(const std::string& text);
    void OnCurrencyAdded(const CurrencyContainer* wallet);
    void UpdateKillCount(int kills);

    std::map<const ICharacter*, Ref<SceneObject>> _healthBars;
};

} // namespace Game
