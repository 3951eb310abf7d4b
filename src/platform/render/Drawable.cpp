/*
 * Enters a drawable in the world painter while it is enabled, and gives subclasses their placement
 * and clock. Now and DeltaTime both choose by useEngineTime, so flipping it moves a running
 * animation to a different time base.
 */
#include "platform/render/Drawable.h"

#include "platform/render/Renderer.h"
#include "platform/render/WorldPainter.h"
#include "platform/scene/Clock.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Drawable::OnEnable() {
    Renderer::Get().World().Add(*this);
}

void Drawable::OnDisable() {
    Renderer::Get().World().Remove(*this);
}

Affine Drawable::LocalToWorld() const {
    const Transform& world = Host().World();
    return Affine::From(ToVec2(world.position), world.rotation, world.scale);
}

double Drawable::Now() const {
    return useEngineTime ? Clock::Now() : Renderer::Get().WorldTime();
}

float Drawable::DeltaTime() const {
    return Clock::DeltaTime() * (useEngineTime ? 1 : Renderer::Get().WorldTimeScale());
}

} // namespace Platform
