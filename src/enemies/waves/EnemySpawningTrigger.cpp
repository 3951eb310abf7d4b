/*
 * Starts a routine for every stored row when an object tagged as a player enters the collider, so
 * the rows run side by side instead of one after another. The debug outlines of both components go
 * through one helper.
 */
#include "enemies/waves/EnemySpawningTrigger.h"

#include "enemies/waves/EnemySpawnerService.h"
#include "platform/base/Console.h"
#include "platform/physics/Collider.h"
#include "platform/render/Gizmos.h"

namespace Game {
namespace {

void Outline(const SceneObject& object, Color color) {
    if (!Services::Get<EnemySpawnerService>().DebugMode)
        return;
    // An object without a box collider gets no outline. A box 2 wide on an object of local scale 3
    // is drawn 6 wide.
    if (const auto* box = object.Get<BoxCollider>())
        Gizmos::Box(Rect::Around(object.Position2D(), box->Size() * object.LocalScale()), color);
}

} // namespace

void EnemySpawningTrigger::OnTriggerEnter(Collider& other) {
    const SceneObject& visitor = other.Host();
    Console::Log(fmt::format("------------------------ Triggered ----- {}------------------- ", visitor.name));
    if (visitor.tag != "Player" && visitor.tag != "PlayerManager")
        return;
    for (const EnemyWave* wave : _waves)
        StartRoutine(Services::Get<EnemySpawnerService>().SpawnEnemyWave(*wave));
}

void EnemySpawningTrigger::OnGUI() {
    Outline(Host(), Colors::Red);
}

void EnemySpawnerTriggerOrigin::OnGUI() {
    Outline(Host(), Colors::Blue);
}

} // namespace Game
