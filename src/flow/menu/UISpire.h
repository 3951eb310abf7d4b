#pragma once

#include <array>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

class UISpireContainer;

// The spire's page: its three tracks side by side, and the coins that there are to spend.
class UISpire : public Component {
public:
    // By SpireType
    std::array<Ref<UISpireContainer>, 3> spireContainers;
    std::array<Sprite, 3> spriteIcons;
    Ref<TextLabel> _softCurrencyText;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBalance();
};

} // namespace Game
