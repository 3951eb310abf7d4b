/*
 * Classifies the run by checks in a fixed order, where the first match decides: the end states, a
 * boss in the scene, then the time left. Now gathers the facts, Before sorts the seconds into near
 * or later, and Describe picks the words.
 */
#include "companion/tracking/RunMoment.h"

#include <cmath>

#include "core/time/TimeService.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "flow/GameProgression.h"
#include "flow/ui/RunStates.h"
#include "platform/base/Text.h"
#include "platform/ui/UIStateService.h"

namespace Game {
namespace {

constexpr float NearSeconds = 60;

} // namespace

RunMoment RunMoment::Now() {
    const auto& states = Services::Get<UIStateService>();
    // The end states come first, so a finished run counts as won or lost even while a boss is
    // still in the scene.
    if (states.IsActive(RunStates::Victory))
        return {Kind::Victory};
    if (states.IsActive(RunStates::Defeat))
        return {Kind::Defeat};
    if (!FindAll<EnemyBossEntity>().empty())
        return {Kind::BossFight};
    const GameProgression* progression = GameProgression::Instance();
    // This has to be caught before the subtraction, because Before takes negative seconds for
    // BossNear.
    if (!progression || progression->GetLevelDuration() < 0)
        return {};
    return Before(progression->GetLevelDuration() - Services::Get<TimeService>().LevelTime());
}

RunMoment RunMoment::Before(float secondsToBoss) {
    if (secondsToBoss <= NearSeconds)
        return {Kind::BossNear};
    // More than 60 seconds remain here: 61 gives 2 minutes, 120 also gives 2, and 121 gives 3.
    return {Kind::BossLater, static_cast<int>(std::ceil(secondsToBoss / 60))};
}

std::string RunMoment::Describe(const Words& words) const {
    switch (kind) {
    case Kind::Victory: return words.victory;
    case Kind::Defeat: return words.defeat;
    case Kind::BossFight: return words.bossFight;
    case Kind::BossNear: return words.bossNear;
    case Kind::BossLater: return ReplaceAll(words.bossLater, "{minutes}", std::to_string(minutesLeft));
    case Kind::None: break;
    }
    return {};
}

} // namespace Game
