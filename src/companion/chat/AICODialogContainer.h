#pragma once

#include "companion/chat/HTTPRequest.h"
#include "companion/chat/PromptTexts.h"
#include "platform/Forward.h"

namespace Game {

// The companion's speech bubble. Asked a question, she thinks aloud until the answer comes, which is then typed out and
// spoken. An answer that comes while the bubble is hidden waits for its next showing.
class AICODialogContainer : public Component {
public:
    Ref<TextLabel> _txAICOResponse;
    std::string _promptFile;
    std::string _showQuestion; // asked each time the bubble is shown; may be empty
    std::vector<std::string> _thinkingTexts{"Hmm..."};
    int _charactersPerSecond = 10;
    int _maxCharacterResponse = 200;

    // The callback runs once the answer has been typed out.
    void RequestLLMResponse(const std::string& playerInputPrompt, TextCallback onLlmResponded, bool usePostPrompt);
    void HandleLLMResponse(const std::string& response);
    // Takes a waiting answer, and shows it or throws it away.
    void CheckForPrefetchMessages(bool showDialog);

    void Awake() override;
    void OnEnable() override;

private:
    Routine AskShowQuestion();
    void Say(const std::string& text, TextCallback onTyped);

    PromptTexts _promptTexts;
    std::string _precachedResponse;
    TextCallback _onLLMResponded;
    TaskHandle _typewriter;
};

} // namespace Game
