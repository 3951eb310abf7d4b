#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/ParticleCloud.h"

namespace Platform {

// Emits particles from its object, as its settings describe. One system can serve many events: move it and Play it
// again, and the particles already out stay where they are. Disabling it removes them.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleSettings startSettings = {});

    // May be changed at any time, except for its layer and order, which were copied to the drawable's own.
    ParticleSettings settings;

    // Starts a cycle. Its burst comes at once, from where the object stands now. "Children" are the systems on all the
    // objects below this one.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true); // the particles that are out live on
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool IsEmitting() const { return _emitting; }
    bool IsAlive() const { return _emitting || _cloud.Count() > 0; }
    int ParticleCount() const { return _cloud.Count(); }

    void Advance() override;
    Rect Bounds(const Affine&) const override { return _cloud.Count() > 0 ? Everywhere : Nowhere; }
    void Draw(const DrawContext& context) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ForEachChild(void (ParticleSystem::*action)(bool));
    void EmitAlongPath(float seconds);

    ParticleCloud _cloud;
    bool _emitting = false;
    bool _advancedSinceEnabled = false;
    int _pendingBurst = 0;
    float _cycleTime = 0;
    float _owed = 0; // the fraction of a particle left over from the last frame
    Vec2 _lastPosition{};
};

} // namespace Platform
