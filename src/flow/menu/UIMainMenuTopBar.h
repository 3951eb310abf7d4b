#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Shows both balances, rounded down. The label's parent pops when its balance changes.
class UIMainMenuTopBar : public Component {
public:
    Ref<TextLabel> _softCurrencyText, _hardCurrencyText;

    void Awake() override;
    void OnEnable() override { ShowBalances(); }

private:
    void ShowBalances();
};

} // namespace Game
