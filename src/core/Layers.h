#pragma once

#include "core/Prelude.h"
#include "platform/physics/LayerMatrix.h"

// The physics layers: `object.layer = Layers::Enemy`. A layer also serves as a query's mask.
namespace Game::Layers {

enum : int {
    Default,    // touches nothing
    Player,     // the bodies of the player and the companion
    Enemy,      // enemies and bosses
    Obstacles,  // rocks, houses and the map's border
    Item,       // pick-ups
    Magnet,     // the characters' pick-up circles
    Shot,       // the characters' bullets and area weapons
    EnemyShot,  // bullets and flames that hurt the characters
    ScreenEdge, // triggers that end bullets leaving the view
    MapTrigger, // volumes of the map that start waves
};

inline constexpr LayerMatrix Matrix = LayerMatrix()
                                          .Block(Enemy, {Enemy, Player, Obstacles})
                                          .Block(Player, Obstacles)
                                          .Report(Player, {Enemy, EnemyShot, MapTrigger})
                                          .Report(Shot, Enemy)
                                          .Report(Item, Magnet)
                                          .Report(ScreenEdge, {Shot, EnemyShot});

} // namespace Game::Layers
