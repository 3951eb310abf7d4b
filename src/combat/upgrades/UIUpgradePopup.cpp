/*
 * Runs the level-up screen from its opening to the confirmed choice. Enabling it requests a pause,
 * assigns the living characters to tabs, builds an upgrade manager for each, and then starts the
 * opening animation. Clicking a tab only changes which cards are visible and which manager a
 * confirmation will use. Confirming switches the UI state back to the game, applies the selected
 * tab's choice, reports it, and opens the screen again while level-ups are still owed.
 */
#include "combat/upgrades/UIUpgradePopup.h"

#include "combat/camera/CameraManager.h"
#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerService.h"
#include "combat/upgrades/AICOUpgradeUIUnit.h"
#include "combat/upgrades/UIUpgradePopupTutorial.h"
#include "combat/upgrades/UpgradeService.h"
#include "core/OrrowinLogger.h"
#include "core/time/TimeService.h"
#include "flow/GameManager.h"
#include "flow/GameProgression.h"
#include "platform/render/Overlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIStateService.h"
#include "platform/ui/UiTweens.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {
namespace {

constexpr float AutoConfirmDelay = 1; // seconds

// Null where the run has no such character.
WeaponsHandler* WeaponsOfSlot(int slot) {
    const auto& characters = Services::Get<CharacterService>().Characters;
    return slot < characters.end() - characters.begin() ? characters[slot]->WeaponsHandler() : nullptr;
}

} // namespace

void UIUpgradePopup::Awake() {
    Services::Get<UpgradeService>().Initialize(*this);
    // Read once here, because each opening starts by setting the alpha to 0 and needs the original
    // value as its target.
    _backgroundOriginalAlpha = _background->color.a;
    if (const auto& companions = GameManager::Instance()->activeAicoCharacters; !companions.empty())
        ShowSpeakingChar(companions.front());

    _confirmButton->OnClick.Subscribe(this, &UIUpgradePopup::ConfirmChoice);
    for (AICOUpgradeUIUnit* tab : _aicoUpgradeUIUnits)
        tab->Button->OnClick.Subscribe(this, [this, tab] {
            const std::string& name = tab->Character->GameCharacterData()->characterName;
            OrrowinLogger::Log(fmt::format("Button.onClick for character {} at index {}", name, tab->Order));
            SelectCompanion(tab->Order, *tab->Character);
        });
}

void UIUpgradePopup::OnEnable() {
    OrrowinLogger::Log("UIUpgradePopup.OnEnable: Start");
    Services::Get<TimeService>().RequestPause(this);
    // Must come before the animation, which reads the number of living characters and the selected
    // tab.
    SetCharactersOnEnable();
    AnimateScreenOnEnable();
    if (_uiUpgradePopupTutorial)
        _uiUpgradePopupTutorial->LockScreen();
    if (GameManager::Instance()->TestMode == TestModeEnum::AutoMoveUpgrade)
        StartRoutine(AutoConfirmChoice(AutoConfirmDelay));
}

void UIUpgradePopup::OnDisable() {
    Services::Get<TimeService>().FreePause(this);
    // Otherwise the opening could go on moving the parts of a closed screen.
    _opening.Kill();
}

void UIUpgradePopup::ShowSpeakingChar(const GameCharacterData* speakingCharacter) {
    if (!speakingCharacter)
        return;
    aicoPortrait->sprite = speakingCharacter->spriteForDialogs;
    aicoName->SetText(speakingCharacter->characterName);
    OrrowinLogger::Log("Show: Displaying info for character " + speakingCharacter->characterName);
}

void UIUpgradePopup::SetCharactersOnEnable() {
    // All tabs are hidden first, so one without a living character stays hidden.
    for (AICOUpgradeUIUnit* tab : _aicoUpgradeUIUnits)
        tab->Host().SetActive(false);

    std::vector<ICharacter*> alive;
    const CharacterService& characters = Services::Get<CharacterService>();
    for (ICharacter* character : characters.GetAliveCharacters())
        alive.push_back(character);
    // The player may have fallen in the very frame in which he earned the level.
    if (alive.empty())
        alive.push_back(characters.Characters[0]);
    // At least 1, thanks to the fallback above, so the remainder taken below never divides by
    // zero. Characters beyond the number of tabs get none.
    _aliveCharsCount = std::min(static_cast<int>(alive.size()), TabCount);
    _speaker->SetActive(_aliveCharsCount > 1);
    if (_aliveCharsCount > 1) // the stage's companion need not be the first of the list
        ShowSpeakingChar(alive[1]->GameCharacterData());
    for (int i = 0; i < _aliveCharsCount; ++i) {
        _aicoUpgradeUIUnits[i]->Show(*alive[i], i);
        // Builds the manager anew in place, so nothing of the one from an earlier opening remains.
        _characterUpgradeManagers[i].emplace(*alive[i], _upgradeContainers[i]);
    }

    OrrowinLogger::Log(fmt::format(" selectedCompanionWhenEnabled {} aliveCharacters.Count {}",
                                   _selectedCompanionWhenEnabled, _aliveCharsCount));
    // With two alive, successive openings preselect tabs 0, 1, 0 and so on. With one alive it is
    // tab 0 each time, though the count still goes up.
    const int selected = _selectedCompanionWhenEnabled++ % _aliveCharsCount;
    GameProgression::Instance()->UpgradeStart(Services::Get<PlayerService>().CurrentLevel.Value());
    SelectCompanion(selected, *alive[selected]);
}

// The index alone decides the selection; the character is used only for the log.
void UIUpgradePopup::SelectCompanion(int index, const ICharacter& inSelectedCharacter) {
    _currentCharacterID = index;
    OrrowinLogger::Log(fmt::format("SelectCompanion: Selected companion index {}, character name {}", index,
                                   inSelectedCharacter.GameCharacterData()->characterName));
    for (int i = 0; i < TabCount; ++i)
        _upgradeRects[i]->SetActive(i == index);
    SetSelectedHighlights(index);
}

void UIUpgradePopup::SetSelectedHighlights(int idx) {
    for (int i = 0; i < TabCount; ++i)
        _aicoUpgradeUIUnits[i]->Selected(i == idx);
}

// One beat after the other: backdrop and title, the selected tab, the other tab, the cards, the button.
void UIUpgradePopup::AnimateScreenOnEnable() {
    _opening = Sequence(this);
    float beat = TimeBetweenAnimations;
    const auto slideIn = [&](SceneObject& part, Vec2 from) {
        // Moves the part away at once and not at its beat, so it isn't seen in its final place
        // beforehand.
        part.SetLocalPosition(ToVec3(from));
        _opening.Insert(beat, Tweens::MoveLocal(part, {}, TimeToMoveIn).SetEase(Ease::OutCubic));
    };
    const auto sideOf = [](int tab) { return Vec2(tab == 0 ? -Screen::Width() : Screen::Width(), 0); };

    _background->color.a = _title->alpha = 0;
    _opening.Insert(beat, Tweens::Fade(*_background, _backgroundOriginalAlpha, TimeToMoveIn));
    _opening.Insert(beat, Tweens::Fade(*_title, 1, TimeToMoveIn));
    for (int i = 0; i < _aliveCharsCount; ++i) {
        // Starts at the selected tab and wraps round: with tab 1 selected out of two, the order is
        // 1, 0.
        const int tab = (_currentCharacterID + i) % _aliveCharsCount;
        beat += TimeBetweenAnimations;
        slideIn(_aicoUpgradeUIUnits[tab]->Host(), sideOf(tab));
    }
    beat += TimeBetweenAnimations;
    // Both tabs' cards move, the hidden ones too, so that switching tabs finds them in place. With
    // the default times and two characters the beats fall at 0.12, 0.24, 0.36, 0.48 and 0.6 s, and
    // the button comes to rest at 0.8 s.
    for (int tab = 0; tab < TabCount; ++tab)
        slideIn(*_upgradeRects[tab], sideOf(tab));
    beat += TimeBetweenAnimations;
    slideIn(_confirmButton->Host(), {0, -Screen::Height()});

    _opening.OnComplete([this] {
        if (_uiUpgradePopupTutorial)
            _uiUpgradePopupTutorial->StartShowingTutorial();
    });
}

Routine UIUpgradePopup::AutoConfirmChoice(float delay) {
    co_await WaitForSeconds(delay);
    ConfirmChoice();
}

void UIUpgradePopup::ConfirmChoice() {
    // The automatic confirmation may arrive after the screen has been closed by hand, and must
    // then do nothing.
    if (!IsActiveAndEnabled())
        return;
    Services::Get<UIStateService>().SetState(GameManager::Instance()->gameStateUI, true);
    CameraManager::Instance()->EndCelebration();
    Services::Get<AnalyticsService>().TrackFtuxStage1LevelUpTutUpgrade();

    // The selected tab must have been given a manager by SetCharactersOnEnable, as the optional is
    // read without a check.
    CharacterUpgradeManager& choice = *_characterUpgradeManagers[_currentCharacterID];
    choice.ConfirmSelection();
    PlayerManager::Instance()->OnLevelUpChosen();
    choice.Character().OnUpgradeLevelDone(choice.WeaponType());
    GameProgression::Instance()->UpgradeEnd(choice.Character(), choice.WeaponType(), WeaponsOfSlot(0),
                                            WeaponsOfSlot(1));
    // Two levels reached together, or a stored run owed more than one card: the next card follows at once.
    if (PlayerManager::Instance()->LevelUpsOwed() > 0)
        Services::Get<UIStateService>().SetState(_uiUpgradePopupState, true);
}

void UIUpgradePopup::OnGUI() {
    if (GameManager::Instance()->ShowUpgradeDebug)
        Overlay::Label({10, 40}, "ShowUpgradeDebug"); // above the frame-rate line
}

// Doesn't call the base version, so no button is wired up and no backdrop alpha is stored. As
// enabling and disabling are empty too, this variant neither pauses the game nor fills any tabs.
void UIAICOUpgradePopup::Awake() {
    Services::Get<UpgradeService>().Initialize(*this);
}

} // namespace Game
