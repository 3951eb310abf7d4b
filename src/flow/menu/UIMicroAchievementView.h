#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

class MicroAchievementController;

// Shows the goal of the controller on its object: locked, ready to claim, or claimed.
class UIMicroAchievementView : public Component {
public:
    Ref<Button> claimButton;
    Ref<Image> itemCoverImage, itemImage, itemLockedImage, itemGrayFilterImage, itemClaimedCheckmarkImage;
    Ref<SceneObject> claimHint;
    Ref<TextLabel> requiredAmountText, rewardAmountText;
    Sprite itemCoverLockedSprite, itemCoverUnlockedSprite, itemCoverClaimedSprite;

    void Awake() override;
    void OnEnable() override { LoadView(); }

private:
    void LoadView();
    void UpdateVisuals();

    Ref<MicroAchievementController> _controller;
};

} // namespace Game
