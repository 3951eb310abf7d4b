#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

struct MicroAchievement;

// Opens the popup that shows what a claimed goal paid. It sits outside that popup, so that it hears the first claim.
class UIMicroAchievementClaimMenu : public Component {
public:
    Ref<TextLabel> currencyAmount;
    Ref<Button> claimButton;
    UIState claimMenuState;

    void Awake() override;

private:
    void OnClaimAchievement(const MicroAchievement& achievement);
};

} // namespace Game
