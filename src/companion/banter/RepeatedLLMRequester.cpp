/*
 * Builds prompts from texts loaded at start and from the tracker's data, sends them, and turns the
 * answers into timed lines on the ticker. The three queries differ in what they put into the
 * prompt, but all go out through Send and come back to HandleLLMResponse. They share one duration
 * and one response text, so the answer that arrives last is the one kept. An exception thrown
 * while a request is prepared or sent is logged and goes no further.
 */
#include "companion/banter/RepeatedLLMRequester.h"

#include "companion/banter/BanterManager.h"
#include "companion/chat/AnswerText.h"
#include "companion/chat/LLMRequestService.h"
#include "companion/tracking/DataTrackerService.h"
#include "core/OrrowinLogger.h"
#include "flow/GameProgression.h"

namespace Game {
namespace {

void LogSendFailure(const std::exception& error, std::string_view what = "LLM request") {
    OrrowinLogger::LogError(fmt::format("An error occurred while sending {}: {}", what, error.what()));
}

} // namespace

// If nothing loads, or a single text is absent, an empty string takes its place, so a prompt can
// still be put together.
void RepeatedLLMRequester::Start() {
    const Texts texts = PromptService::LoadTextsFromJSON(PromptService::FileName).value_or(Texts());
    _preText = texts.prePromptText.value_or("");
    _postText = texts.postPromptText.value_or("");
    _systemText = texts.systemText.value_or("");
    _promptTicker = texts.promptTicker.value_or("");
}

void RepeatedLLMRequester::QueryLLMAboutPlayer(const std::string& inPreText, float duration) {
    // Kept in a member because the answer comes back as text alone, without the duration it was
    // asked for.
    _durationTicker = duration;
    try {
        OrrowinLogger::Log("[LLM] QueryLLMAboutPlayer");
        const std::string situation = Services::Get<DataTrackerService>().TrackPlayerValues();
        OrrowinLogger::Log("[LLM] context: " + situation);
        Send("RepeatedLLMRequester", _preText + inPreText + situation, ClosingText());
    } catch (const std::exception& error) {
        LogSendFailure(error);
    }
}

void RepeatedLLMRequester::QueryLLM() {
    try {
        OrrowinLogger::Log("[LLM]QueryLLM");
        RefreshLastLog();
        OrrowinLogger::Log("[LLM] lastLog: " + lastLog);
        Send("RepeatedLLMRequester", _preText + lastLog, ClosingText());
    } catch (const std::exception& error) {
        LogSendFailure(error);
    }
}

// A custom text that is set but empty still replaces the one from the file; only nullopt falls
// back. The two pass flags have no effect here, as ClosingText is not used.
void RepeatedLLMRequester::QueryLLMExternal(const CustomText& customPreText, const CustomText& customPostText,
                                            const CustomText& customTickerText,
                                            std::optional<float> /*customDuration*/) {
    try {
        RefreshLastLog();
        _responseText.clear();
        Send("RepeatedLLMRequesterExternal", customPreText.value_or(_preText) + lastLog,
             customPostText.value_or(_postText) + customTickerText.value_or(_promptTicker));
    } catch (const std::exception& error) {
        LogSendFailure(error, "external LLM request");
    }
}

// The rules may have changed since the question went out, so they are checked again. A refused
// answer leaves the earlier response text as it was.
void RepeatedLLMRequester::HandleLLMResponse(const std::string& response) {
    if (!GameProgression::Instance()->OkToDisplayBanter())
        return OrrowinLogger::Log("[LLM] HandleLLMResponse return : OkToDisplayBanter = false");
    OrrowinLogger::Log("[LLM] HandleLLMResponse response: " + response);
    // Quotes are removed first so that they do not count towards the limit.
    _responseText = AnswerText::Shortened(AnswerText::WithoutQuotes(response), maxCharacterResponse);
    BanterManager::Instance()->ShowAndHideBanter(_responseText, _durationTicker, BanterManager::TimeBase::Engine);
}

// With the default flags this is the ticker prompt alone.
std::string RepeatedLLMRequester::ClosingText() const {
    return (passPostPrompt ? _postText : "") + (passTickerPrompt ? _promptTicker : "");
}

void RepeatedLLMRequester::RefreshLastLog() {
    auto& tracker = Services::Get<DataTrackerService>();
    tracker.ReportAllTrackedData(/*debug=*/true);
    lastLog = tracker.GetLastLog();
}

void RepeatedLLMRequester::Send(std::string_view requestID, const std::string& pre, const std::string& post) {
    Services::Get<LLMRequestService>().SendLLMRequest(requestID, _systemText, pre, post, this,
                                                      std::bind_front(&RepeatedLLMRequester::HandleLLMResponse, this));
}

} // namespace Game
