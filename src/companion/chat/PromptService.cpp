/*
 * Loads the prompt wording and builds from it the text that is sent to the language model.
 * LoadTextsFromJSON turns each failure into an empty result, and LoadJSON copies a successful
 * result into the observable values. ConcatenatePrompt depends on that load and starts it again
 * itself while there is no chat prompt.
 */
#include "companion/chat/PromptService.h"

#include <algorithm>

#include "core/OrrowinLogger.h"
#include "platform/storage/Files.h"

namespace Game {

std::optional<PromptService::Texts> PromptService::LoadTextsFromJSON(std::string_view fileName) {
    std::optional<Texts> texts;
    try {
        const std::optional<std::string> json = Files::Content().ReadIfExists(fmt::format("text/{}.json", fileName));
        if (!json)
            OrrowinLogger::LogError(fmt::format("Could not load JSON file: {}", fileName));
        else if (texts = FromJsonText<std::optional<Texts>>(*json); !texts)
            OrrowinLogger::LogError(fmt::format("Failed to parse JSON data from file: {}", fileName));
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("An exception occurred while loading JSON: {}", error.what()));
    }
    return texts;
}

void PromptService::LoadJSON() {
    const std::optional<Texts> texts = LoadTextsFromJSON(FileName);
    if (!texts)
        return;
    PrePromptText.Set(texts->prePromptText);
    PostPromptText.Set(texts->postPromptText);
    SystemText.Set(texts->systemText);
    PromptTicker.Set(texts->promptTicker);
    ChatPrompt.Set(texts->chatPrompt);
    // The history has no field in the file, so each successful load empties it.
    ChatHistory.Set("");
    PostBossBattlePrompt.Set(texts->postBossBattlePrompt);
    PostBossBattleAICOComment.Set(texts->postBossBattleAICOComment);
}

std::string PromptService::ConcatenatePrompt(std::string_view gameEvents, std::string_view playerInput,
                                             std::string_view chatHistory) {
    // With no chat prompt even after this second attempt, the pattern below is empty and so is the
    // result.
    if (!ChatPrompt.Value())
        LoadJSON();

    const std::pair<std::string_view, std::string_view> slots[] = {
        {"{{gameEvents}}", gameEvents}, {"{{playerInput}}", playerInput}, {"{{chatHistory}}", chatHistory}};
    // A named copy, because `rest` is a view into it for the whole loop.
    const std::string pattern = ChatPrompt.Value().value_or("");
    std::string prompt;
    // One pass from left to right: "A{{playerInput}}B" with the input "hi" copies "A", appends
    // "hi" while skipping the 15 characters of the placeholder, then copies "B", which gives
    // "AhiB".
    for (std::string_view rest = pattern; !rest.empty();) {
        const auto slot = std::ranges::find_if(slots, [rest](const auto& s) { return rest.starts_with(s.first); });
        const bool isSlot = slot != std::end(slots);
        prompt += isSlot ? slot->second : rest.substr(0, 1);
        rest.remove_prefix(isSlot ? slot->first.size() : 1);
    }
    OrrowinLogger::LogToFile(prompt, "concatenate.log", /*clear=*/true);
    return prompt;
}

} // namespace Game
