#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// The wording that steers the language model, from content/text/prompts.json.
class PromptService : public Service {
public:
    using Text = std::optional<std::string>;

    struct Texts {
        Text systemText, prePromptText, postPromptText, promptTicker;
        Text chatPrompt, postBossBattlePrompt, postBossBattleAICOComment;

        JSON_FIELDS(systemText, prePromptText, postPromptText, promptTicker, chatPrompt, postBossBattlePrompt,
                    postBossBattleAICOComment)
    };

    static constexpr std::string_view FileName = "prompts";

    Observable<Text> PrePromptText, PostPromptText, SystemText, PromptTicker, ChatPrompt, ChatHistory;
    Observable<Text> PostBossBattlePrompt, PostBossBattleAICOComment;

    void Preprocess() override { LoadJSON(); }

    // After a failure every value stays as it was.
    void LoadJSON();
    // Logs an error and gives nothing when content/text/<fileName>.json is missing or unreadable.
    static std::optional<Texts> LoadTextsFromJSON(std::string_view fileName);

    // Fills {{gameEvents}}, {{playerInput}} and {{chatHistory}} in the chat prompt. What is filled in is not searched
    // again, so a placeholder that the player types stays as typed.
    std::string ConcatenatePrompt(std::string_view gameEvents, std::string_view playerInput,
                                  std::string_view chatHistory);
};

} // namespace Game
