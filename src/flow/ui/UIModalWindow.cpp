/*
 * Asks one question at a time: Initialize fills in the texts, keeps the two actions and shows the
 * window, and either button goes through Answer, which hides it and runs the matching action.
 */
#include "flow/ui/UIModalWindow.h"

#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void UIModalWindow::Awake() {
    _root->SetActive(false);
    // A duplicate hides itself, then goes before it subscribes or is kept across scenes.
    if (Instance() != this)
        return Destroy(Host());
    KeepAcrossScenes(Host());
    _acceptButton->OnClick.Subscribe(this, [this] { Answer(true); });
    _cancelButton->OnClick.Subscribe(this, [this] { Answer(false); });
}

void UIModalWindow::Initialize(std::function<void()> onAccept, std::function<void()> onCancel, const std::string& title,
                               const std::string& message, const std::string& buttonAcceptText,
                               const std::string& buttonCancelText) {
    _titleText->SetText(title);
    _messageText->SetText(message);
    _buttonAcceptText->SetText(buttonAcceptText);
    _buttonCancelText->SetText(buttonCancelText);
    _onAccept = std::move(onAccept);
    _onCancel = std::move(onCancel);
    _root->SetActive(true);
}

// Closes before it acts, so that the action may ask the next question.
void UIModalWindow::Answer(bool accepted) {
    // Taken into a local first: the action may call Initialize, which refills both members while
    // it still runs.
    const std::function<void()> action = std::move(accepted ? _onAccept : _onCancel);
    _onAccept = _onCancel = nullptr;
    _root->SetActive(false);
    if (action)
        action();
}

} // namespace Game
