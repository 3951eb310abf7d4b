#include "data/AttributeTypes.h"

#include <fmt/core.h>
#include <map>

#include "data/ConvertText.h"
#include "platform/storage/JsonDocument.h"

namespace Game::AttributeTypes {
namespace {

using enum AttributeType;

struct Declaration {
    AttributeType type;
    // By a reader that the run's start waits for, so that a value which does not convert keeps the run from starting.
    bool isReadAsARunStarts = true;
};

const std::map<std::string, Declaration, std::less<>>& Declared() {
    static const auto declared = [] {
        std::map<std::string, Declaration, std::less<>> declarations = {
            {"DiscordServerURL", {Text}},
            {"DoOpenAICOChat", {Int}}, // 1 opens the companion's chat
            {"ShopEnabled", {Bool}},
            {"PreLevelUpVignetteIntensity", {Float}},
            {"ReviveCountdownTime", {Float}},
            {"ReviveCount", {Float}},
            {"RevivePrice", {Float}},
            {"ReviveTimeTrigger", {Float}},
            {"TimeToNaturalDeath", {Int}},
            {"UseEnemyOriginalScale", {Int}}, // 1 is on, and so for the switches below
            {"FrameIntervalEnemyMovement", {Int}},
            {"PreLevelUpVFXDuration", {Float}},
            {"UseBanterServiceLLM", {Int}},
            {"UsePredefinedBanters", {Int}},
            {"LLMPrompt1", {Text}},
            // Read later, by the level-up screen and the companion's greeting, each of which does without it.
            {"SkipUpgradeTutorial", {Bool, false}},
            {"QuickIntro", {Bool, false}},
        };
        // The reminders end at the first that cannot be read.
        for (int number = 1; number <= ComeBackNotifications; ++number) {
            declarations.emplace(fmt::format("LocalNotification_{}_Text", number), Declaration{Text, false});
            declarations.emplace(fmt::format("LocalNotification_{}_Time", number), Declaration{Double, false}); // hours
        }
        return declarations;
    }();
    return declared;
}

const Declaration* Find(std::string_view key) {
    const auto found = Declared().find(key);
    return found != Declared().end() ? &found->second : nullptr;
}

template <class T>
bool Converts(std::string_view text) {
    return TryConvertText<T>(text).has_value();
}

} // namespace

std::optional<AttributeType> Of(std::string_view key) {
    const Declaration* declaration = Find(key);
    return declaration ? std::optional(declaration->type) : std::nullopt;
}

bool IsReadAsARunStarts(std::string_view key) {
    const Declaration* declaration = Find(key);
    return declaration && declaration->isReadAsARunStarts;
}

std::optional<std::string> FaultOf(std::string_view key, const std::optional<std::string>& value) {
    const std::optional<AttributeType> type = Of(key);
    if (!type || type == Text)
        return std::nullopt;
    const bool converts = value && (type == Bool    ? Converts<bool>(*value)
                                    : type == Int   ? Converts<int>(*value)
                                    : type == Float ? Converts<float>(*value)
                                                    : Converts<double>(*value));
    if (converts)
        return std::nullopt;
    const char* wanted = type == Bool ? "true or false" : type == Int ? "a whole number" : "a number";
    return fmt::format("expected {}, found {:.60}", wanted, value ? Platform::Json(*value).Dump() : "null");
}

} // namespace Game::AttributeTypes
