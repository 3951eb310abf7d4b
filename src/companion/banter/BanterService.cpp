/*
 * Sends a remark straight to the ticker or on to the language model, and gives back the last
 * generated line. With no requester in the scene, a generated remark is dropped and the response
 * text is empty.
 */
#include "companion/banter/BanterService.h"

#include "companion/banter/BanterManager.h"
#include "companion/banter/RepeatedLLMRequester.h"
#include "core/OrrowinLogger.h"
#include "flow/GameProgression.h"

namespace Game {

void BanterService::DisplayBanter(float duration, const std::string& message, bool useLanguageModel) {
    if (!GameProgression::Instance()->OkToDisplayBanter())
        return;
    OrrowinLogger::Log(fmt::format("[LLM][Banter] BanterService DisplayBanterAboutPlayer LLM = {} duration = {}",
                                   useLanguageModel ? "True" : "False", duration));
    // A plain message is timed in game time, the default of ShowAndHideBanter, while the requester
    // times its answers in engine time.
    if (!useLanguageModel)
        BanterManager::Instance()->ShowAndHideBanter(message, duration);
    else if (auto* requester = FindFirst<RepeatedLLMRequester>())
        requester->QueryLLMAboutPlayer(message, duration);
}

std::string BanterService::ResponseText() const {
    const auto* requester = FindFirst<RepeatedLLMRequester>();
    return requester ? requester->ResponseText() : "";
}

} // namespace Game
