#pragma once

#include "companion/chat/PromptService.h"

namespace Game {

// Asks the language model for a remark on how the run is going, and puts the answer on the ticker if the run's rules
// still allow it by then.
class RepeatedLLMRequester : public Component {
public:
    using Texts = PromptService::Texts;
    using CustomText = std::optional<std::string>; // none: the text of the prompts file

    bool passPostPrompt = false;
    bool passTickerPrompt = true;
    int maxCharacterResponse = 200; // UTF-16 units
    std::string lastLog;            // the tracker's report as last sent

    const std::string& ResponseText() const { return _responseText; }

    // An answer stays up for that many seconds of engine time: the time that the latest request asked for, whichever
    // request it answers.
    void QueryLLMAboutPlayer(const std::string& inPreText, float duration);
    // These two send the tracker's report in place of the situation, and keep the last duration.
    void QueryLLM();
    void QueryLLMExternal(const CustomText& customPreText, const CustomText& customPostText,
                          const CustomText& customTickerText, std::optional<float> customDuration = {});

    void HandleLLMResponse(const std::string& response);

    void Start() override;

private:
    std::string ClosingText() const;
    void RefreshLastLog();
    void Send(std::string_view requestID, const std::string& pre, const std::string& post);

    float _durationTicker = 5; // seconds
    std::string _preText, _postText, _systemText, _promptTicker;
    std::string _responseText;
};

} // namespace Game
