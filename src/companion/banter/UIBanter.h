#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

// The ticker that shows the companion's remarks, and the button beside it that leads to the chat.
class UIBanter : public Component {
public:
    Ref<TextLabel> _tickerText;
    Ref<Button> _buttonChat;
    UIState _AICOChat;
    Ref<SceneObject> UIBanterRoot; // shown while a line is up

    void ShowBanter(const std::string& text);
    void HideBanter();
    void OnOpenChat();

    void Awake() override;
    void OnDestroy() override;
};

// Marks the ticker, and says where its text is.
class AICOTicker : public Component {
public:
    Ref<SceneObject> tickerTextObj;
};

} // namespace Game
