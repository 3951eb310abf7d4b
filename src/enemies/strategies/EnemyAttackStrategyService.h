#pragma once

#include <map>
#include <memory>
#include <string>

#include "enemies/strategies/IEnemyAttackStrategy.h"

namespace Game {

// The one instance of each strategy that a wave row can name.
class EnemyAttackStrategyService : public Service {
public:
    // Logs an error and gives null for an id that names none.
    const IEnemyAttackStrategy* GetAttackStrategyWithID(std::string_view attackStrategyID) const;

    void Preprocess() override;

private:
    template <class... Strategies>
    void Register();

    std::map<std::string, std::unique_ptr<IEnemyAttackStrategy>, std::less<>> _strategies;
};

} // namespace Game
