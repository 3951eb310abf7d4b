#pragma once

#include <array>
#include <optional>
#include <vector>

#include "combat/upgrades/CharacterUpgradeManager.h"
#include "platform/Forward.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/UIState.h"

namespace Game {

class AICOUpgradeUIUnit;
class UIUpgradePopupTutorial;
struct GameCharacterData;

// The level-up screen, which holds the game paused while its UI state is active. Each living character has a tab with
// three cards, and only the selected card of the selected tab is applied. The tabs take turns in being preselected.
class UIUpgradePopup : public Component {
public:
    static constexpr int TabCount = 2;

    // Set by the builder; the arrays are by tab.
    std::array<Ref<AICOUpgradeUIUnit>, TabCount> _aicoUpgradeUIUnits;
    std::array<CharacterUpgradeManager::Cards, TabCount> _upgradeContainers;
    std::array<Ref<SceneObject>, TabCount> _upgradeRects;
    Ref<Image> aicoPortrait; // the speaking character
    Ref<TextLabel> aicoName;
    Ref<SceneObject> _speaker; // around those two; hidden while the player is alone
    Ref<Button> _confirmButton;
    Ref<Image> _background;
    Ref<CanvasGroup> _title;
    UIState _uiUpgradePopupState{};                      // shows this screen
    Ref<UIUpgradePopupTutorial> _uiUpgradePopupTutorial; // null once it has been played

    float TimeToMoveIn = 0.2f, TimeBetweenAnimations = 0.12f; // engine seconds

    // Null changes nothing.
    virtual void ShowSpeakingChar(const GameCharacterData* speakingCharacter);
    void SelectCompanion(int index, const ICharacter& inSelectedCharacter);
    // -1 for none.
    void SetSelectedHighlights(int idx);
    void ConfirmChoice();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

private:
    void SetCharactersOnEnable();
    void AnimateScreenOnEnable();
    Routine AutoConfirmChoice(float delay);

    std::array<std::optional<CharacterUpgradeManager>, TabCount> _characterUpgradeManagers;
    int _selectedCompanionWhenEnabled = 0; // counts the openings
    int _currentCharacterID = 0;           // the selected tab
    int _aliveCharsCount = 0;
    float _backgroundOriginalAlpha = 1;
    Sequence _opening;
};

// The offered weapons put into words, for a language model.
struct WeaponsPromptData {
    std::string weaponsPrompt;
};

// A variant that registers as the level-up screen and never offers anything.
class UIAICOUpgradePopup final : public UIUpgradePopup {
public:
    void Awake() override;
    void OnEnable() override {}
    void OnDisable() override {}
};

} // namespace Game
