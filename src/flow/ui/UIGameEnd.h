#pragma once

#include <string>
#include "core/Prelude.h"

namespace Platform {
class Button;
class TextLabel;
} // namespace Platform

namespace Game {

// The victory screen: the kills, and what the run has paid, its reward for the stage included.
class UIGameEnd : public Component {
public:
    Ref<Button> _continueButton;
    Ref<TextLabel> _txSoftCurrency, _txHardCurrency, _txKillCount;
    std::string _audioVictory;

    // Only the first call counts.
    void OnContinue();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _clickBarrier = false;
};

} // namespace Game
