/*
 * Looks up a spire track's value or price by level with one shared bounds check, and hands out the
 * three tracks by type.
 */
#include "flow/meta/SpireData.h"

#include "core/OrrowinLogger.h"

namespace Game {
namespace {

// With 5 entries, levels 0 to 4 are served, while -1 and 5 are logged and give 0.
float AtLevel(const std::vector<float>& list, int level, std::string_view operation, SpireType type) {
    if (level >= 0 && level < std::ssize(list))
        return list[level];
    OrrowinLogger::Log(fmt::format("{}: Level {} out of bounds for {}", operation, level, EnumName(type)));
    return 0;
}

} // namespace

float SpireDataInstance::GetValueAtLevel(int lvl) const {
    return AtLevel(values, lvl, "GetValueAtLevel", type);
}

float SpireDataInstance::GetPriceAtLevel(int lvl) const {
    return AtLevel(prices, lvl, "GetPriceAtLevel", type);
}

// The pointers lead into this object, so changes made through them reach its tracks, and they must
// not outlive it.
std::map<SpireType, SpireDataInstance*> SpireData::GetAllInstances() {
    return {{SpireType::Health, &health}, {SpireType::Attack, &attack}, {SpireType::Heal, &heal}};
}

} // namespace Game
