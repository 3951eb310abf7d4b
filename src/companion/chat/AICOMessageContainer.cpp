/*
 * Fills a chat bubble with a response's text and, if it has an emotion root, sets the badge to the
 * mood.
 */
#include "companion/chat/AICOMessageContainer.h"

#include "platform/ui/TextLabel.h"

namespace Game {

void AICOMessageContainer::SetData(const LLMRequestService::AiCoResponse& response) {
    using enum LLMRequestService::AiCoEmotion;
    _txMessege->SetText(response.Message);
    if (!_emotionRoot)
        return;

    // Only Surprise counts as positive. Normal switches the negative background on too, but the
    // emotion root off.
    const bool isPositive = response.Emotion == Surprise;
    _emotionRoot->SetActive(response.Emotion != Normal);
    _emotionPositiveBackgroundRoot->SetActive(isPositive);
    _emotionNegativeBackgroundRoot->SetActive(!isPositive);
    for (const AICOEmotionPair& pair : _emotionPairs)
        pair.Icon->SetActive(pair.Emotion == response.Emotion);
}

} // namespace Game
