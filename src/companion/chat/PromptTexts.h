#pragma once

#include <optional>
#include <string>

#include "platform/storage/JsonFields.h"

namespace Game {

// The prompt file of one screen.
struct PromptTexts {
    std::string systemText, prePromptText, postPromptText;

    // From a content path. Logs an error and gives nothing when the file is missing or unreadable.
    static std::optional<PromptTexts> Load(std::string_view promptFile);

    JSON_FIELDS(systemText, prePromptText, postPromptText)
};

} // namespace Game
