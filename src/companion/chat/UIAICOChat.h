#pragma once

#include "companion/chat/LLMRequestService.h"
#include "companion/chat/PromptTexts.h"
#include "platform/Forward.h"
#include "platform/scene/Template.h"
#include "platform/ui/UIState.h"

namespace Game {

// The screen on which the player talks with the companion while the game stands still. Its bubbles mirror the client's
// history, so her remarks from the ticker are among them.
class UIAICOChat : public Component {
public:
    Ref<SceneObject> _inputFieldRoot, _aicoThinkingContainer;
    Ref<InputField> _inputFieldPrompt;
    Ref<Button> _btnSendRequest, _btnClose, _btnCloseEndScreen;
    std::string _promptFile;

    Ref<SceneObject> _chatContent;
    Ref<ScrollView> _chatScroll;
    Template _playerChatContainer, _aicoChatContainer; // each with an AICOMessageContainer on its root

    Ref<SceneObject> _EndScreen, _ChatScreen;
    UIState _chatState, _aicoChatEndGameState, _gameState;

    // The list follows new bubbles while it is this near its end, or has fewer than this many.
    float _chatMagneticNormalizedPoint = 0.15f;
    int _chatMinNumberOfMessagesBeforeThreshold = 4;

    // This run's conversation as the model is told it.
    std::string ChatHistory;

    void OnSendRequestToLLM();
    void OnSubmit(const std::string& /*text*/) { OnSendRequestToLLM(); }
    void OnLlmResponded(const std::string& answer);
    void OnChatUpdate(const std::vector<LLMRequestService::AiCoResponse>& history);
    void OnClose();
    void OnCloseEndScreen();
    void ResetInputField();
    void DisableInputField();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AddBubble(const LLMRequestService::AiCoResponse& entry);
    Routine ScrollToEnd();

    PromptTexts _promptTexts;
    int _processedMessages = 0;
};

} // namespace Game
