/*
 * Derives a goal's three flags from the achievements service and announces them, then lets the
 * reward be claimed through that same service.
 */
#include "flow/menu/MicroAchievementController.h"

#include "flow/meta/MicroAchievementsService.h"

namespace Game {

void MicroAchievementController::SetData(const ScriptableMicroAchievement& asset) {
    auto& service = Services::Get<MicroAchievementsService>();
    MicroAchievement = asset;
    // The service's check is true for an open goal, hence the negation.
    isLocked = !service.CheckAchievementLock(asset);
    isClaimed = service.HasClaimedAchievementReward(asset.Id);
    isUnlocked = !isLocked && !isClaimed;
    OnControllerReady.Invoke();
}

void MicroAchievementController::ClaimReward() {
    // isUnlocked stays true after a claim, so isClaimed is what stops a second payout.
    if (isClaimed || !isUnlocked)
        return;
    Services::Get<MicroAchievementsService>().ClaimAchievementReward(MicroAchievement);
    isClaimed = true;
    OnUpdate.Invoke();
    MicroAchievementEvents::OnClaimAchievement.Invoke(MicroAchievement);
}

} // namespace Game
