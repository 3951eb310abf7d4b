#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Offers a last talk after a victory, where the game database has the chat screen switched on.
class EndGameChatButton : public Component {
public:
    Ref<Button> button; // on another object, which this one shows or hides

    void Awake() override;
};

} // namespace Game
