/*
 * Loads the written lines into a map at start, and then hands out one by key, at a given index or
 * at random. Before Start has run, or without the file, the map is empty and a lookup logs an
 * error and gives nothing.
 */
#include "companion/banter/AICOScriptedComments.h"

#include "core/OrrowinLogger.h"
#include "platform/base/Text.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

struct CommentEntry {
    std::string key;
    std::vector<std::string> values;

    JSON_FIELDS(key, values)
};

struct CommentsData {
    std::vector<CommentEntry> comments;

    JSON_FIELDS(comments)
};

} // namespace

void AICOScriptedComments::Start() {
    OrrowinLogger::Log("LoadScriptedComments");
    const std::optional<std::string> json = Files::Content().ReadIfExists("text/scripted-comments.json");
    if (!json)
        return Console::LogError("Cannot find ScriptedComments.json in Resources");

    CommentsData data = FromJsonText<std::optional<CommentsData>>(*json).value_or(CommentsData());
    // A key that appears twice in the file keeps only its later list, since the assignment
    // replaces the earlier one.
    for (CommentEntry& entry : data.comments)
        _commentsDictionary[entry.key] = std::move(entry.values);
    for (const auto& [key, values] : _commentsDictionary)
        OrrowinLogger::Log(fmt::format("Key: {}, Values: [{}]", key, Join(values, ", ")));
    if (_commentsDictionary.empty())
        OrrowinLogger::Log("Comments dictionary is null or empty.");
}

std::optional<std::string> AICOScriptedComments::GetScriptedComment(const std::string& key, int index) const {
    const auto found = _commentsDictionary.find(key);
    if (found == _commentsDictionary.end()) {
        Console::LogError("Key not found: " + key);
        return std::nullopt;
    }
    const int count = static_cast<int>(found->second.size());
    if (index == AnyIndex)
        index = Random::Cosmetic().Range(0, count);
    // This also catches an empty list: count is then 0, so no index passes, given or drawn. With
    // three lines, 0 to 2 pass.
    if (index < 0 || index >= count) {
        Console::LogError(fmt::format("Index out of range: {}", index));
        return std::nullopt;
    }
    return found->second[index];
}

} // namespace Game
