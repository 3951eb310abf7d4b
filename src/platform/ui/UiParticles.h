#pragma once

#include "platform/render/ParticleCloud.h"
#include "platform/ui/UiElement.h"

namespace Platform {

// Emits particles from the middle of its rectangle, on engine time. Lengths in the settings are layout pixels.
class UiParticles : public Graphic {
public:
    ParticleSettings settings;

    // A burst now, and then the settings' rate for their duration.
    void Play();
    void Stop() { _secondsLeft = 0; }
    int Count() const { return _cloud.Count(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(DrawList& list, const UiNode& node) override;

private:
    ParticleCloud _cloud;
    float _secondsLeft = 0;
    float _owed = 0; // the fraction of a particle that the rate has earned
};

} // namespace Platform
