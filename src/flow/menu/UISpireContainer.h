#pragma once

#include <vector>

#include "flow/meta/SpireData.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

// One track of the spire as a ladder, with the upgrade button on the first rung that is not owned.
class UISpireContainer : public Component {
public:
    // One of each for every level
    std::vector<Ref<SceneObject>> spireItems;
    std::vector<Ref<SceneObject>> spireButtonsOnOff, spireButtonsAcquired; // the locked and the owned markers
    std::vector<Ref<TextLabel>> spireTexts;

    std::vector<Ref<Image>> spriteImagesIcons;
    Ref<ScrollView> ladder;
    Ref<Button> upgradeButton;
    Ref<SceneObject> upgradeButtonParent;
    Ref<TextLabel> upgradeText, priceText, recapText, recapTextNumber;

    // The track is the SpireManager's, which lasts as long as the scene.
    void InitializeSpireContainer(const SpireDataInstance& track, Sprite icon, std::string_view label);

    void Awake() override;

private:
    void Refresh();
    void OnUpgradeClicked();
    // The ladder's position that brings the next rung to its middle.
    float PositionOfNextRung() const;

    const SpireDataInstance* _spireDataInstance = nullptr;
};

} // namespace Game
