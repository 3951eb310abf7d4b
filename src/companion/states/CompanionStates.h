#pragma once

#include <map>
#include <string>

#include "core/Prelude.h"
#include "platform/animation/AnimatorId.h"

namespace Game {

// The triggers by which the companion's states hand over. Her controller says which state stands behind each.
struct CompanionStates {
    static constexpr AnimatorId Wait = "wait";
    static constexpr AnimatorId Idle = "idle";
    static constexpr AnimatorId Follow = "follow";
    static constexpr AnimatorId CollectItem = "collect_item";
    static constexpr AnimatorId AttackPlayer = "attack_player";
    static constexpr AnimatorId AttackClosestEnemy = "attack_closest_enemy";
    static constexpr AnimatorId BreakThrough = "break_through";

    static std::map<int, std::string> GetStateHashNameMapping() {
        std::map<int, std::string> names;
        for (const char* name :
             {"wait", "idle", "follow", "collect_item", "attack_player", "attack_closest_enemy", "break_through"})
            names.emplace(StringToHash(name), name);
        return names;
    }
};

} // namespace Game
