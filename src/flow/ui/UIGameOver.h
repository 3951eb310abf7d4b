#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include <string>

namespace Game {

// The defeat screen: the run's figures and what it will pay. Only the first press of either button counts.
class UIGameOver : public Component {
public:
    Ref<Button> restart, quit;
    Ref<TextLabel> _txSoftCurrency, _txHardCurrency, _txKillCount, _txPlayedTime;
    std::string _audioDefeat;

    void OnGoToMainMenu();
    void RestartGame();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> ShowPayout(int kills);
    // False when a button has been pressed before.
    bool Dismiss();

    bool _clickBarrier = false;
};

} // namespace Game
