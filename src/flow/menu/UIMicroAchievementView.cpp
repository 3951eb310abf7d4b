/*
 * Draws one goal from the flags of the controller on the same object. The controller's ready
 * signal loads the picture and texts, its update signal redraws the state alone, and a click goes
 * straight to the controller's ClaimReward.
 */
#include "flow/menu/UIMicroAchievementView.h"

#include "flow/menu/MicroAchievementController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void UIMicroAchievementView::Awake() {
    _controller = Host().Get<MicroAchievementController>();
    _controller->OnControllerReady.Register<&UIMicroAchievementView::LoadView>(this);
    _controller->OnUpdate.Register<&UIMicroAchievementView::UpdateVisuals>(this);
    claimButton->OnClick.Subscribe(_controller.Get(), &MicroAchievementController::ClaimReward);
}

void UIMicroAchievementView::LoadView() {
    const MicroAchievement& goal = _controller->MicroAchievement;
    itemImage->sprite = goal.Icon;
    rewardAmountText->SetText(std::to_string(goal.RewardAmount));
    // Whole minutes, with the rest dropped: 300 seconds give "5 MINS" and 90 give "1 MINS".
    requiredAmountText->SetText(fmt::format("{} MINS", goal.requiredAmount / 60));
    UpdateVisuals();
}

void UIMicroAchievementView::UpdateVisuals() {
    // Locked outranks claimed, and claimed outranks claimable, so at most one of the three holds.
    // If none does, the widgets stay as they are.
    const bool isLocked = _controller->isLocked;
    const bool isClaimed = !isLocked && _controller->isClaimed;
    const bool isClaimable = !isLocked && !isClaimed && _controller->isUnlocked;
    if (!isLocked && !isClaimed && !isClaimable)
        return; // no goal is bound yet

    // The return above leaves claimable as the only other case, so the last sprite needs no test.
    itemCoverImage->sprite = isLocked    ? itemCoverLockedSprite
                             : isClaimed ? itemCoverClaimedSprite
                                         : itemCoverUnlockedSprite;
    itemLockedImage->Host().SetActive(isLocked);
    itemGrayFilterImage->Host().SetActive(isLocked);
    itemClaimedCheckmarkImage->Host().SetActive(isClaimed);
    claimHint->SetActive(isClaimable);
    claimButton->interactable = isClaimable;
}

} // namespace Game
