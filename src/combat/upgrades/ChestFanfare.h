#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"

namespace Game {

// The show around the chest's wheel, which decides nothing: the great chest that rattles and bursts open, the fountain
// of coins, the heart's pictures and the confetti.
class ChestFanfare final : public Component {
public:
    // Set by the builder
    Ref<Image> chest, heart;
    Ref<Animator> heartAnimator;
    Ref<SceneObject> wheel, spotlight, counter, skipHint;
    Ref<UiParticles> coins, sparks, confetti;
    Ref<TextLabel> buttonLabel;
    std::string revealText, closeText;
    // The chest and the light start in the middle of the screen, and go this far when the wheel appears.
    float chestDrop = 0, spotlightRise = 0;

    void OnChestOpening(Sprite bigChest);
    void OnSpinStarted();
    void OnSettled();
    void OnCardsRevealed();

    void Awake() override;

private:
    void OnHeartState(const std::string& state);
    void BurstOpen();

    Sequence _opening;
    bool _isOpen = false;
};

} // namespace Game
