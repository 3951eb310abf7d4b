#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "platform/Forward.h"

namespace Game {

// The one accept-or-cancel dialog, kept across scenes. It pauses nothing.
class UIModalWindow : public Singleton<UIModalWindow> {
public:
    Ref<SceneObject> _root; // everything visible; the window's own object stays active
    Ref<Button> _acceptButton, _cancelButton;
    Ref<TextLabel> _titleText, _messageText, _buttonAcceptText, _buttonCancelText;

    // Shows the question in place of any earlier one. Either action may be empty.
    void Initialize(std::function<void()> onAccept, std::function<void()> onCancel, const std::string& title,
                    const std::string& message, const std::string& buttonAcceptText,
                    const std::string& buttonCancelText);

    void Awake() override;

private:
    void Answer(bool accepted);

    std::function<void()> _onAccept, _onCancel;
};

} // namespace Game
