/*
 * Types and speaks a filler line while a question goes to the language model along with the
 * tracker's report, then does the same with the answer. The answer is stored first and taken out
 * by CheckForPrefetchMessages, either at once or, if the component is not enabled, on the next
 * OnEnable. Both kinds of line pass through Say. There is one stored answer and one callback for
 * all requests, so a newer question replaces the callback of an older one.
 */
#include "companion/chat/AICODialogContainer.h"

#include "companion/chat/AnswerText.h"
#include "companion/chat/LLMRequestService.h"
#include "companion/speech/ElevenLabsTTSService.h"
#include "companion/tracking/DataTrackerService.h"
#include "core/OrrowinLogger.h"
#include "flow/dialogue/UIDialogHelper.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void AICODialogContainer::Awake() {
    _promptTexts = PromptTexts::Load(_promptFile).value_or(PromptTexts());
}

void AICODialogContainer::OnEnable() {
    StartRoutine(AskShowQuestion());
    CheckForPrefetchMessages(/*showDialog=*/true);
}

Routine AICODialogContainer::AskShowQuestion() {
    _txAICOResponse->SetText("");
    if (_showQuestion.empty())
        co_return;
    co_await NextFrame();
    co_await NextFrame();
    RequestLLMResponse(_showQuestion, nullptr, /*usePostPrompt=*/true);
}

void AICODialogContainer::RequestLLMResponse(const std::string& playerInputPrompt, TextCallback onLlmResponded,
                                             bool usePostPrompt) {
    _onLLMResponded = std::move(onLlmResponded);
    _txAICOResponse->SetText("");
    // The check for an empty list also keeps the random index valid. The filler gets no callback,
    // so the caller hears only of the answer.
    if (IsActiveAndEnabled() && !_thinkingTexts.empty())
        Say(_thinkingTexts[Random::Cosmetic().Range(0, static_cast<int>(_thinkingTexts.size()))], nullptr);

    try {
        auto& tracker = Services::Get<DataTrackerService>();
        tracker.ReportAllTrackedData(/*debug=*/false);
        Services::Get<LLMRequestService>().SendLLMRequest(
            "", _promptTexts.systemText,
            _promptTexts.prePromptText + tracker.GetLastLog() + " and the players says : " + playerInputPrompt,
            usePostPrompt ? _promptTexts.postPromptText : "", this,
            std::bind_front(&AICODialogContainer::HandleLLMResponse, this));
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("An error occurred while sending LLM request: {}", error.what()));
    }
}

void AICODialogContainer::HandleLLMResponse(const std::string& response) {
    // An answer that is still waiting is overwritten by a newer one.
    _precachedResponse = AnswerText::Shortened(AnswerText::WithoutQuotes(response), _maxCharacterResponse);
    if (IsActiveAndEnabled())
        CheckForPrefetchMessages(/*showDialog=*/true);
}

void AICODialogContainer::CheckForPrefetchMessages(bool showDialog) {
    if (_precachedResponse.empty())
        return;
    _typewriter.Stop();
    // The exchange empties the store, so an answer is shown at most once. With showDialog false it
    // is dropped here, after the current typing has been stopped.
    const std::string answer = std::exchange(_precachedResponse, {});
    if (showDialog)
        Say(answer, _onLLMResponded);
}

void AICODialogContainer::Say(const std::string& text, TextCallback onTyped) {
    ElevenLabsTTSService::Instance()->Speak(text);
    _typewriter.Stop(); // two would fight over the label
    // At the default 10 characters a second each takes 0.1 seconds, so 200 characters need about
    // 20. The rate is a divisor and must be above 0.
    const float secondsPerCharacter = 1.0f / static_cast<float>(_charactersPerSecond);
    _typewriter =
        StartRoutine(UIDialogHelper::ShowDialog(text, _txAICOResponse, secondsPerCharacter, std::move(onTyped)));
}

} // namespace Game
