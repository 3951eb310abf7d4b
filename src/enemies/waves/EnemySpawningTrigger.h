#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Game {

struct EnemyWave;

// An ambush on the map: sits beside a trigger collider below the map's TriggersParent, and brings the rows that name
// its object every time that the player walks in.
class EnemySpawningTrigger : public Component {
public:
    // The row must outlast the run.
    void AddWave(const EnemyWave& wave) { _waves.push_back(&wave); }
    void ClearWaves() { _waves.clear(); }

    void OnTriggerEnter(Collider& other) override;
    // Outlines the volume while the spawner is in debug mode.
    void OnGUI() override;

private:
    std::vector<const EnemyWave*> _waves;
};

// Marks a place on the map for whoever lays out its waves. It does nothing in play.
class EnemySpawnerTriggerOrigin : public Component {
public:
    void OnGUI() override;
};

} // namespace Game
