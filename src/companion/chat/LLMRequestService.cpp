/*
 * Sends prompts to a chat completions endpoint and turns the choices in the answer into entries of
 * the message history and calls to the requester. SendLLMRequest builds and logs the body and
 * starts the request; HandleHttpResponse later parses the answer, cleans and shortens each text,
 * records it and passes it on. Messages of both speakers go through Append, so Responses holds
 * them in the order they were added.
 */
#include "companion/chat/LLMRequestService.h"

#include "companion/chat/AnswerText.h"
#include "core/OrrowinLogger.h"
#include "platform/hosted/Device.h"
#include "platform/hosted/StandIn.h"
#include "platform/net/Url.h"
#include "platform/storage/Json.h"

namespace Game {
namespace {

constexpr const char* DefaultModel = "meta-llama/Llama-2-7b-chat-hf";
constexpr double Temperature = 0.8;

// The only characters outside ASCII that CleanString lets through.
constexpr std::string_view KeptEmoji[] = {"\U0001F600", "\U0001F601", "\U0001F602", "\U0001F603", "\U0001F604",
                                          "\U0001F605", "\U0001F606", "\U0001F60D", "\U0001F923"};

} // namespace

// Used in both directions: for the messages of a request and inside each choice of an answer.
struct LLMRequestService::Message {
    std::string role, content;

    JSON_FIELDS(role, content)
};

struct LLMRequestService::Choice {
    Message message;
    int index = 0;
    std::string finish_reason;

    JSON_FIELDS(message, index, finish_reason)
};

struct LLMRequestService::Completion {
    std::string id, ObjectType;
    std::int64_t created = 0;
    std::string model;
    // Both the list and its entries may be null, which lets HandleHttpResponse reject an answer
    // without choices yet skip a single null choice.
    std::optional<std::vector<std::optional<Choice>>> choices;

    JSON_FIELDS(id, ObjectType, created, model, choices)
};

TaskHandle LLMRequestService::SendLLMRequest(std::string_view requestID, const std::string& systemText,
                                             const std::string& prePromptText, const std::string& postPromptText,
                                             Owner caller, TextCallback llmResultCallback) {
    const std::string body = PrepareRequestBody(systemText, prePromptText, postPromptText);
    OrrowinLogger::LogGeneratedPrompts(requestID, systemText, prePromptText, postPromptText);
    OrrowinLogger::LogToFile(body, "requestBody.log", /*clear=*/true);

    const LaunchSettings& settings = Device::Get().settings;
    const std::string_view origin = settings.ChatUrl.empty() ? StandIn::ChatOrigin : settings.ChatUrl;
    HTTPRequest::Headers headers{{"Content-Type", "application/json"}};
    if (!settings.ChatToken.empty())
        headers.push_back({"Authorization", "Bearer " + settings.ChatToken, /*isSecret=*/true});

    // The request belongs to this service and not to the caller, so an answer is still added to
    // the history when the caller has gone. That is why the caller must be checked here before its
    // callback runs.
    const auto tellCaller = [caller, callback = std::move(llmResultCallback)](const std::string& text) {
        if (caller.IsAlive() && callback)
            callback(text);
    };
    return HTTPRequest::SendHttpRequest(this, Url::Join(origin, "/v1/chat/completions"), "POST", body, headers,
                                        std::bind_front(&LLMRequestService::HandleHttpResponse, this), tellCaller);
}

std::string LLMRequestService::PrepareRequestBody(const std::string& systemText, const std::string& prePromptText,
                                                  const std::string& postPromptText) {
    const std::string& model = Device::Get().settings.ChatModel;
    // Both prompt texts form one user message with a space between: "Hi" and "Be brief" become "Hi
    // Be brief".
    const std::vector<Message> messages{{"system", systemText}, {"user", prePromptText + " " + postPromptText}};
    return Json()
        .Set("model", model.empty() ? DefaultModel : model)
        .Set("messages", ToJson(messages))
        .Set("temperature", Temperature)
        .Dump();
}

void LLMRequestService::HandleHttpResponse(const std::string& jsonResponse, bool isError,
                                           const TextCallback& callback) {
    if (isError)
        return OrrowinLogger::LogError("Request failed: " + jsonResponse);
    OrrowinLogger::Log("Success:");

    std::optional<Completion> completion;
    try {
        completion = FromJsonText<std::optional<Completion>>(jsonResponse);
    } catch (const JsonError& error) {
        return OrrowinLogger::LogError(fmt::format("JSON Exception: {}", error.what()));
    }
    if (!completion || !completion->choices)
        return OrrowinLogger::LogError("Deserialized completion object is null or choices are missing.");

    int heard = 0;
    for (const std::optional<Choice>& choice : *completion->choices) {
        // Cleaning comes before shortening, so dropped characters do not use up the limit. A null
        // choice, or one with nothing left after cleaning, counts as empty and is skipped.
        const std::string text =
            choice ? AnswerText::Shortened(CleanString(choice->message.content), LongestAnswer) : "";
        if (text.empty())
            continue;
        // Only texts that are not empty count. If MostChoices were 2, the third would end the loop
        // before being recorded. The callback runs once for each recorded text, not once for the
        // request.
        if (++heard > MostChoices)
            break;
        AddAicoMessage(AiCoEmotion::Normal, text);
        if (callback)
            callback(text);
    }
}

// Goes through the input byte by byte. ASCII is copied, and a listed emoji is copied whole at its
// first byte. Its remaining bytes are 0x80 or above and start no emoji, so they add nothing. Other
// characters vanish: "Hi é!" becomes "Hi !".
std::string LLMRequestService::CleanString(std::string_view input) {
    std::string kept;
    for (; !input.empty(); input.remove_prefix(1)) {
        if (static_cast<unsigned char>(input.front()) < 0x80)
            kept += input.front();
        for (const std::string_view emoji : KeptEmoji)
            if (input.starts_with(emoji))
                kept += emoji;
    }
    return kept;
}

void LLMRequestService::AddAicoMessage(AiCoEmotion emotion, std::string response) {
    Append({Character::Nell, emotion, std::move(response)});
}

void LLMRequestService::AddPlayerMessage(std::string message) {
    Append({Character::Wade, AiCoEmotion::Normal, std::move(message)});
}

void LLMRequestService::Append(AiCoResponse entry) {
    // The list is copied, extended and put back as a whole, so each new message reaches Responses
    // through Set.
    std::vector<AiCoResponse> history = Responses.Value();
    history.push_back(std::move(entry));
    Responses.Set(std::move(history));
}

} // namespace Game
