/*
 * Raises the reward popup when a claim is signalled and lowers it on its button, both through the
 * same UI state.
 */
#include "flow/menu/UIMicroAchievementClaimMenu.h"

#include "flow/meta/MicroAchievement.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIMicroAchievementClaimMenu::Awake() {
    MicroAchievementEvents::OnClaimAchievement.Register<&UIMicroAchievementClaimMenu::OnClaimAchievement>(this);
    claimButton->OnClick.Subscribe(this, [this] { Services::Get<UIStateService>().SetState(claimMenuState, false); });
}

void UIMicroAchievementClaimMenu::OnClaimAchievement(const MicroAchievement& achievement) {
    // The amount is set first, so that the popup does not open with the one from an earlier claim.
    currencyAmount->SetText(std::to_string(achievement.RewardAmount));
    Services::Get<UIStateService>().SetState(claimMenuState, true);
}

} // namespace Game
