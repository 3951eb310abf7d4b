#pragma once

#include <vector>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace Game {

struct WeaponData;

// The card of one reward from a chest. Its own object keeps the card's place in the column while the card flies in.
class UIChestRewardItemController final : public Component {
public:
    // Set by the builder
    Ref<SceneObject> rootTransform; // the card itself
    Ref<Image> itemImage, frameImage;
    Sprite plainFrame, evoFrame;
    Ref<TextLabel> itemNameText, itemDescriptionText;
    std::vector<Ref<Image>> _levelStarsActive; // each on an unlit star, its parent

    // The level is the index of the row that was won.
    void SetItem(const WeaponData& data, int itemLevel);
    // From below the screen. Engine seconds.
    void ShowWithAnimate(float delay);
    void Show(bool toggle);

private:
    Tween _slide;
};

} // namespace Game
