#pragma once

#include <vector>

#include "combat/weapons/WeaponType.h"
#include "flow/ui/BaseUI.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

class ChestController;
class ChestItemController;
class UIChestRewardItemController;

// The screen of an opened chest: a band of lights races round a ring of items and settles on the rewards while the
// coins count up, and then the rewards are shown as cards. The game is paused throughout, so times are engine seconds.
// A tap skips whatever is going on.
class UIChestController final : public BaseUI {
public:
    static constexpr float NextItemDelay = 0.03f;

    // Set by the builder
    Ref<Button> closeButton;                          // first shows the cards, then closes
    std::vector<Ref<ChestItemController>> chestItems; // in ring order
    Ref<TextLabel> coinText;
    Ref<SceneObject> spotlightRect;
    std::vector<Ref<UIChestRewardItemController>> rewardItems;
    Ref<SceneObject> _skipPanel;
    Ref<Image> _backgroundShadow;
    Ref<CanvasGroup> _spinPanelCanvasGroup, _rewardPanelCanvasGroup;
    Ref<Animator> _heartAnimator;

    float _spinFakeTime = 1.8f; // of the fast spin, before the heart's bursting lengthens it
    float _heartAmpedUpStartPercentage = 0.4f, _heartExplodeStartPercentage = 0.8f;

    // For the chest, in this order.
    void PrepareUI(ChestController& chest);
    void ToggleSkipButton(bool shown);
    void StartSpin();

    void OnClickSkip();

private:
    // What a skip would cut short.
    enum class Phase { Opening, Spinning, Settled, Over };

    std::vector<int> FillChestAndReturnPickedIndices();
    void LoadItemsAndFillChest(const std::vector<WeaponType>& kinds);
    Routine SpinWheel();
    Routine SpinFast();
    Routine SlowDown();
    void ClearHighlights();
    ChestItemController& SlotOfBand(int position) const;
    void AdvanceBand();
    void SkipSpinWheel();
    void FillCards();
    void OnSpinComplete();

    Routine AnimateCoinText();
    void PayCoins();

    void BindCloseButton(void (UIChestController::*handler)());
    void ShowRewardPanel();
    void ShowCards(bool animated);
    void ShowRewardsInstantly();
    Routine AutoClosePanel();
    void ClosePanel();

    Ref<ChestController> _lastChestController; // the owner of the pause
    Phase _phase = Phase::Over;
    int _rewardCount = 1, _rewardCoin = 1;
    bool _areCoinsPaid = false;
    std::vector<WeaponType> _pickedWeaponTypes;
    std::vector<int> _selectedIndices; // the slot of each reward
    int _bandStart = 0;
    TaskHandle _spinRoutine, _coinRoutine;
    Tween _spotlightTween, _rewardsShowTween;
};

} // namespace Game
