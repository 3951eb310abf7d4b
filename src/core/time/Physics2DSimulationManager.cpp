/*
 * Sets the layer matrix, then advances physics on each fixed update by the fixed step times the
 * game's speed, so half speed halves the step's length, not the number of steps.
 */
#include "core/time/Physics2DSimulationManager.h"

#include "core/Layers.h"
#include "core/time/TimeService.h"
#include "platform/physics/Physics.h"
#include "platform/scene/FrameEvents.h"

namespace Game {

void Physics2DSimulationManager::Preprocess() {
    Physics::SetLayerMatrix(Layers::Matrix);
    Services::Get<FrameEvents>().OnFixedUpdate.Subscribe(
        this, [&time = Services::Get<TimeService>()] { Physics::Step(Clock::FixedDeltaTime * time.TimeFactor()); });
}

void Physics2DSimulationManager::Postprocess() {
    Services::Get<FrameEvents>().OnFixedUpdate.Unsubscribe(this);
}

} // namespace Game
