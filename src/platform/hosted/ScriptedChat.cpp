/*
 * Answers a chat request from scripted lines. Complete loads the script on first use, waits a
 * moment, takes the last user message out of the request, asks the script for a line and wraps it
 * in the JSON of a chat completion.
 */
#include "platform/hosted/ScriptedChat.h"

#include "platform/storage/Files.h"

namespace Platform {
namespace {

// An instant answer reads as a machine's.
constexpr float ThinkingTime = 0.8f; // seconds

ChatScript::Lines LoadScriptedLines() {
    const Json document = Json::Parse(Files::Content().Read("text/scripted-comments.json"));
    ChatScript::Lines lines;
    for (const Json& entry : document["comments"])
        lines[entry["key"].AsText()] = FromJson<std::vector<std::string>>(entry["values"]);
    return lines;
}

// Later messages overwrite earlier ones: user "Hi", assistant "Hello", user "Why?" gives "Why?".
// Without a user message the result is empty.
std::string LastUserMessage(const Json& request) {
    std::string text;
    for (const Json& message : request["messages"])
        if (message["role"].AsText() == "user")
            text = message["content"].AsText();
    return text;
}

std::string CompletionOf(const std::string& line) {
    const Json message = Json().Set("role", "assistant").Set("content", line);
    const Json choice = Json().Set("index", 0).Set("message", message).Set("finish_reason", "stop");
    return Json()
        .Set("object", "chat.completion")
        .Set("model", "built-in-scripted-lines")
        .Set("choices", Json().Add(choice))
        .Dump();
}

} // namespace

Task<std::string> ScriptedChat::Complete(std::string requestBody) {
    // Both files are read before the script is made, so a throw leaves _script empty and the next
    // call tries again.
    if (!_script)
        _script.emplace(Files::LoadContent<ChatScript::Rules>("text/scripted-chat.json"), LoadScriptedLines(),
                        Random::Cosmetic().Next());
    co_await WaitForSeconds(ThinkingTime);
    // Asked after the pause, so that it tells of the moment of the answer.
    const std::string background = situation ? situation() : "";
    co_return CompletionOf(_script->Answer(LastUserMessage(Json::Parse(requestBody)), background));
}

} // namespace Platform
