/*
 * Makes one instance of each listed strategy and finds it again by its ID. Preprocess has to run
 * before the first look-up, since the map is empty until then.
 */
#include "enemies/strategies/EnemyAttackStrategyService.h"

#include "core/OrrowinLogger.h"
#include "enemies/strategies/Strategies.h"

namespace Game {

// A temporary of each type supplies the key, as ID depends on the concrete class.
template <class... Strategies>
void EnemyAttackStrategyService::Register() {
    (_strategies.emplace(Strategies().ID(), std::make_unique<Strategies>()), ...);
}

void EnemyAttackStrategyService::Preprocess() {
    Register<TargetPlayerStrategy, TargetClosestCharacterStrategy, TargetCharacterWithLessHealthStrategy,
             TargetCharacterWithMostHealthStrategy, MoveToDirection, MoveToDirectionWavy, MoveToTheRight, MoveToTheLeft,
             MoveToTheTop, MoveToTheBottom>();
}

const IEnemyAttackStrategy*
EnemyAttackStrategyService::GetAttackStrategyWithID(std::string_view attackStrategyID) const {
    if (const auto found = _strategies.find(attackStrategyID); found != _strategies.end())
        return found->second.get();
    OrrowinLogger::LogError(fmt::format("Attack strategy \"{}\" not found", attackStrategyID));
    return nullptr;
}

} // namespace Game
