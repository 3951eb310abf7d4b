#pragma once

#include "core/Prelude.h"
#include "platform/render/ParticleSystem.h"

namespace Game {

// Restarts the particle system of its object whenever the object is shown. Add it after the system.
class ParticleAutoPlay : public Component {
public:
    void Awake() override { _particles = Host().Get<ParticleSystem>(); }
    void OnEnable() override { _particles->Play(/*withChildren=*/false); }

private:
    Ref<ParticleSystem> _particles;
};

} // namespace Game
