/*
 * Loads a screen's three prompt texts from a content file and logs one message for whatever reason
 * that fails.
 */
#include "companion/chat/PromptTexts.h"

#include "core/OrrowinLogger.h"
#include "platform/storage/Files.h"

namespace Game {

std::optional<PromptTexts> PromptTexts::Load(std::string_view promptFile) {
    std::optional<PromptTexts> texts = Files::TryLoadContent<PromptTexts>(promptFile);
    if (!texts)
        OrrowinLogger::LogError("Could not parse prompt file.");
    return texts;
}

} // namespace Game
