/*
 * Runs the chat screen: the player's text goes out through the tracker, PromptService and
 * LLMRequestService, and the answer comes back on two paths. The client's observable history
 * creates the bubbles and the speech, while the callback extends ChatHistory and gives the input
 * field back. _processedMessages links the two sides of the display, as it counts the history
 * entries that already have a bubble. OnEnable and OnDisable pair the pause with the subscription.
 */
#include "companion/chat/UIAICOChat.h"

#include "companion/chat/AICOMessageContainer.h"
#include "companion/chat/AnswerText.h"
#include "companion/chat/PromptService.h"
#include "companion/speech/ElevenLabsTTSService.h"
#include "companion/tracking/DataTrackerService.h"
#include "core/OrrowinLogger.h"
#include "core/time/TimeService.h"
#include "flow/SceneTransitionManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIAICOChat::Awake() {
    const std::optional<PromptTexts> texts = PromptTexts::Load(_promptFile);
    // The way out is wired in any case, or a broken file would trap the player here.
    _btnClose->OnClick.Subscribe(this, &UIAICOChat::OnClose);
    _btnCloseEndScreen->OnClick.Subscribe(this, &UIAICOChat::OnCloseEndScreen);
    // Without the prompt texts, submit and send stay unwired, so nothing can be sent from here.
    if (!texts)
        return;
    _promptTexts = *texts;
    _inputFieldPrompt->OnSubmit.Subscribe(this, &UIAICOChat::OnSubmit);
    _btnSendRequest->OnClick.Subscribe(this, &UIAICOChat::OnSendRequestToLLM);
}

void UIAICOChat::OnEnable() {
    Services::Get<TimeService>().RequestPause(this);
    Services::Get<LLMRequestService>().Responses.Subscribe(this, &UIAICOChat::OnChatUpdate);
    ResetInputField();
}

// Entries that arrive while the screen is disabled are not lost: the next update hands over the
// full history, and _processedMessages tells where to go on.
void UIAICOChat::OnDisable() {
    Services::Get<LLMRequestService>().Responses.Unsubscribe(this);
    Services::Get<TimeService>().FreePause(this);
}

void UIAICOChat::OnSendRequestToLLM() {
    const std::string message = _inputFieldPrompt->Text();
    DisableInputField();

    // A request that brings no answer leaves her thinking until the chat is closed and opened again.
    try {
        auto& client = Services::Get<LLMRequestService>();
        client.AddPlayerMessage(message);
        auto& tracker = Services::Get<DataTrackerService>();
        tracker.ReportAllTrackedData(/*debug=*/false);
        const std::string prompt =
            Services::Get<PromptService>().ConcatenatePrompt(tracker.GetLastLog(), message, ChatHistory);
        // Of the prompt file just the system text is sent. The filled chat prompt takes the place
        // of the pre-prompt, and the post-prompt stays empty.
        client.SendLLMRequest("", _promptTexts.systemText, prompt, "", this,
                              std::bind_front(&UIAICOChat::OnLlmResponded, this));
        // Appended after the prompt was built, since the message has a placeholder of its own
        // there and would otherwise be told twice. An exception above also leaves it out of the
        // history.
        ChatHistory += " I said: " + message + " ";
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("An error occurred while sending LLM request: {}", error.what()));
    }
}

// Runs once for each choice, so an answer with two choices adds two entries here. The bubble is
// not made here but in OnChatUpdate.
void UIAICOChat::OnLlmResponded(const std::string& answer) {
    ChatHistory += "Nell Rawlins said: " + AnswerText::WithoutQuotes(answer);
    ResetInputField();
}

void UIAICOChat::OnChatUpdate(const std::vector<LLMRequestService::AiCoResponse>& history) {
    // Asked before the list grows: a tall new bubble would itself push the view away from the end.
    const bool isNearEnd = _processedMessages == 0 || _chatScroll->NormalizedPosition() <= _chatMagneticNormalizedPoint;
    // The whole history comes in each time. With 3 bubbles made and 5 entries, only entries 3 and
    // 4 are added.
    for (; _processedMessages < std::ssize(history); ++_processedMessages)
        AddBubble(history[_processedMessages]);
    if (isNearEnd || _processedMessages < _chatMinNumberOfMessagesBeforeThreshold)
        StartRoutine(ScrollToEnd());
}

void UIAICOChat::AddBubble(const LLMRequestService::AiCoResponse& entry) {
    const bool isHers = entry.Character == LLMRequestService::Character::Nell;
    Instantiate(isHers ? _aicoChatContainer : _playerChatContainer, _chatContent)
        .Get<AICOMessageContainer>()
        ->SetData(entry);
    if (isHers)
        ElevenLabsTTSService::Instance()->Speak(entry.Message);
}

// Waits a frame, so that the jump does not happen in the same frame in which the bubbles are
// created.
Routine UIAICOChat::ScrollToEnd() {
    co_await NextFrame();
    _chatScroll->SetNormalizedPosition(0);
}

void UIAICOChat::OnClose() {
    auto& states = Services::Get<UIStateService>();
    // With the end-game state active, the end screen takes the place of the chat and the way to
    // the main menu leads through OnCloseEndScreen. The switch from the chat state to the game
    // state follows in both cases.
    if (states.IsActive(_aicoChatEndGameState)) {
        Services::Get<TimeService>().RequestPause(this);
        _EndScreen->SetActive(true);
        _ChatScreen->SetActive(false);
    }
    states.SetState(_chatState, false);
    states.SetState(_gameState, true);
}

void UIAICOChat::OnCloseEndScreen() {
    _EndScreen->SetActive(false);
    Services::Get<TimeService>().FreePause(this);
    SceneTransitionManager::Instance()->Transition(TransitionStates::GameToMain);
}

void UIAICOChat::ResetInputField() {
    _inputFieldRoot->SetActive(true);
    _aicoThinkingContainer->SetActive(false);
    _inputFieldPrompt->SetText("");
    // An answer can arrive after the chat was closed, so the focus is requested only while the
    // field is active.
    if (_inputFieldPrompt->Host().IsActiveInHierarchy())
        _inputFieldPrompt->Focus();
}

void UIAICOChat::DisableInputField() {
    _inputFieldRoot->SetActive(false);
    _aicoThinkingContainer->SetActive(true);
}

} // namespace Game
