#pragma once

#include "companion/chat/HTTPRequest.h"

namespace Game {

// The client of the chat-completion service, and the history of all that was said since the game was launched. Without
// a chat setting its requests go to the built-in scripted lines.
class LLMRequestService : public Service {
public:
    enum class Character { Wade, Nell };
    enum class AiCoEmotion { Normal, Frustation, Mad, Sad, Surprise };

    struct AiCoResponse {
        LLMRequestService::Character Character;
        AiCoEmotion Emotion;
        std::string Message;

        bool operator==(const AiCoResponse&) const = default;
    };

    // What a choice of an answer may hold, in UTF-16 units: more than a chat bubble shows on a screen. A longer one is
    // cut, so that no more is kept, shown or spoken.
    static constexpr int LongestAnswer = 500;
    // Of the choices in one answer, only so many with content are heard: each would be a bubble and a spoken line.
    static constexpr int MostChoices = 4;

    // Oldest first.
    Observable<std::vector<AiCoResponse>> Responses;

    // Each choice of the answer joins the history and, while the caller lives, goes to the callback. A failure is only
    // logged: await the handle to learn that no answer will come.
    TaskHandle SendLLMRequest(std::string_view requestID, const std::string& systemText,
                              const std::string& prePromptText, const std::string& postPromptText, Owner caller,
                              TextCallback llmResultCallback);
    static std::string PrepareRequestBody(const std::string& systemText, const std::string& prePromptText,
                                          const std::string& postPromptText);
    void HandleHttpResponse(const std::string& jsonResponse, bool isError, const TextCallback& callback);

    // Keeps ASCII and nine smiling faces, and drops every other character.
    static std::string CleanString(std::string_view input);

    void AddAicoMessage(AiCoEmotion emotion, std::string response);
    void AddPlayerMessage(std::string message);
    void ClearAllPreviousMessages() { Responses.Set({}); }

private:
    struct Message;
    struct Choice;
    struct Completion;

    void Append(AiCoResponse entry);
};

} // namespace Game
