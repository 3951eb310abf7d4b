/*
 * Creates the WeaponManager and the walls at the screen's edges.
 */
#include "app/features/WeaponsSetup.h"

#include "combat/weapons/WeaponManager.h"
#include "combat/weapons/objects/ScreenEdges.h"
#include "core/Layers.h"
#include "platform/physics/Collider.h"

namespace Game {

void AddWeaponRules(SceneObject& root) {
    SceneObject& object = root.CreateChild("WeaponManager");
    object.Add<WeaponManager>();
    // The loop goes by reference so that it fills the slots ScreenEdges already has; their number
    // is decided there, not here.
    for (Ref<SceneObject>& wall : object.Add<ScreenEdges>().walls) {
        wall = object.CreateChild("ScreenEdge");
        wall->layer = Layers::ScreenEdge;
        wall->Add<BoxCollider>(Vec2(1), ColliderKind::Trigger);
        wall->Add<OutOfScreenColliderHandler>();
    }
}

} // namespace Game
