#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include <string>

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
