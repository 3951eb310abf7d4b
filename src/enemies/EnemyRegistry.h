#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"
#include "enemies/EnemyType.h"

namespace Game {

class EnemyBase;

// The live enemies, by kind, and how many of them are elites. Each enemy remembers its place, so leaving costs the same
// in any crowd.
class EnemyRegistry {
public:
    // Both do nothing the second time.
    void Add(EnemyBase& enemy);
    void Remove(EnemyBase& enemy);

    int Count() const { return _count; }
    int EliteCount() const { return _elites; }
    int CountOf(EnemyType type) const;
    // Kind after kind. A copy, so it may be walked while its enemies die.
    std::vector<EnemyBase*> All() const;

private:
    std::map<EnemyType, std::vector<Ref<EnemyBase>>> _byKind;
    int _count = 0;
    int _elites = 0;
};

} // namespace Game
