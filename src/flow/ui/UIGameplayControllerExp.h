#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/tween/Tween.h"

namespace Game {

// The HUD's experience bar and the player's level.
class UIGameplayControllerExp : public Component {
public:
    Ref<Slider> _experienceBar; // may be absent
    Ref<TextLabel> _levelText;

    void UpdateExperienceBar(int current, int max, bool animated);

    void Awake() override;

private:
    void OnLevelChanged(int level);
    void OnCurrentXpChanged(int xp);

    Tween _fill;
};

} // namespace Game
