#include "companion/banter/BanterService.h"

#include "companion/banter/BanterManager.h"
#include "companion/banter/RepeatedLLMRequester.h"
#include "core/OrrowinLogger.h"
#include "flow/GameProgression.h"

namespace Game {

void BanterService::DisplayBanter(float duration, const std::string& message, bool useLanguageModel,
                                  BanterManager::Line line) {
    if (!GameProgression::Instance()->OkToDisplayBanter())
        return;
    OrrowinLogger::Log(fmt::format("[LLM][Banter] BanterService DisplayBanterAboutPlayer LLM = {} duration = {}",
                                   useLanguageModel ? "True" : "False", duration));
    if (!useLanguageModel)
        BanterManager::Instance()->ShowAndHideBanter(message, duration, BanterManager::TimeBase::Game, line);
    else if (auto* requester = FindFirst<RepeatedLLMRequester>())
        requester->QueryLLMAboutPlayer(message, duration, line);
}

std::string BanterService::ResponseText() const {
    const auto* requester = FindFirst<RepeatedLLMRequester>();
    return requester ? requester->ResponseText() : "";
}

} // namespace Game
