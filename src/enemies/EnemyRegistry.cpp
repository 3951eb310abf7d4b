/*
 * Keeps the live enemies in one vector per kind and stores in each enemy its index there, with -1
 * for one that is not listed. Add and Remove keep the indices and both counts in step, so no query
 * has to go through the crowd to count it.
 */
#include "enemies/EnemyRegistry.h"

#include "enemies/EnemyBase.h"
#include "enemies/EnemyExtensions.h"

namespace Game {

void EnemyRegistry::Add(EnemyBase& enemy) {
    if (enemy._placeInRegistry >= 0)
        return;
    std::vector<Ref<EnemyBase>>& kind = _byKind[enemy.enemyType];
    enemy._placeInRegistry = static_cast<int>(kind.size());
    kind.emplace_back(enemy);
    ++_count;
    // As it comes: its row and kind stay the same for the whole of its life.
    enemy._isCountedElite = EnemyExtensions::IsElite(enemy.enemyType, enemy.Wave());
    _elites += enemy._isCountedElite;
}

void EnemyRegistry::Remove(EnemyBase& enemy) {
    const int place = std::exchange(enemy._placeInRegistry, -1);
    if (place < 0)
        return;
    std::vector<Ref<EnemyBase>>& kind = _byKind.at(enemy.enemyType);
    EnemyBase* const last = kind.back();
    // The last enemy fills the gap: with A, B and C, removing A puts C at 0 and sets its index to
    // 0. If the removed enemy is itself the last, its index must stay -1.
    kind.at(place) = last;
    kind.pop_back();
    if (last && last != &enemy)
        last->_placeInRegistry = place;
    --_count;
    // Takes back what Add counted, without judging the enemy again.
    _elites -= std::exchange(enemy._isCountedElite, false);
}

int EnemyRegistry::CountOf(EnemyType type) const {
    const auto kind = _byKind.find(type);
    return kind == _byKind.end() ? 0 : static_cast<int>(kind->second.size());
}

std::vector<EnemyBase*> EnemyRegistry::All() const {
    std::vector<EnemyBase*> all;
    all.reserve(_count);
    for (const auto& [type, kind] : _byKind)
        for (EnemyBase* enemy : kind)
            if (enemy)
                all.push_back(enemy);
    return all;
}

} // namespace Game
