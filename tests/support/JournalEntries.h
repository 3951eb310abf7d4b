#pragma once

#include "platform/base/Text.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonDocument.h"

namespace Game {

// One field of every entry that has it in a stand-in's journal, oldest first. Texts come without their quotes.
inline std::vector<std::string> JournalEntries(const std::string& journal, std::string_view field) {
    std::vector<std::string> values;
    for (const std::string& line : Split(Files::Data().ReadIfExists(journal + ".jsonl").value_or(""), '\n')) {
        const Json entry = line.empty() ? Json() : Json::Parse(line);
        if (const Json* value = entry.Find(field))
            values.push_back(value->IsText() ? value->AsText() : value->Dump());
    }
    return values;
}

} // namespace Game
