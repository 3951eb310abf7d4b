#pragma once

#include "companion/chat/LLMRequestService.h"
#include "platform/Forward.h"

namespace Game {

struct AICOEmotionPair {
    LLMRequestService::AiCoEmotion Emotion;
    Ref<SceneObject> Icon;
};

// One bubble of the chat, with a badge for any mood but the normal one.
class AICOMessageContainer : public Component {
public:
    Ref<TextLabel> _txMessege;
    Ref<SceneObject> _emotionRoot; // optional: without it the other three are not used
    Ref<SceneObject> _emotionPositiveBackgroundRoot, _emotionNegativeBackgroundRoot;
    std::vector<AICOEmotionPair> _emotionPairs;

    void SetData(const LLMRequestService::AiCoResponse& response);
};

} // namespace Game
