/*
 * Emit draws each particle's random values once and stores them, already turned and scaled by the
 * origin, so a later move of the origin does not affect it. Advance then integrates motion and
 * drops the dead, and Draw derives colour, size and frame from the age. Settings are passed in at
 * each call, so a change to drag or fading also reaches particles already alive.
 */
#include "platform/render/ParticleCloud.h"

#include "platform/base/Random.h"

namespace Platform {

void ParticleCloud::Emit(const ParticleSettings& settings, int count, const Affine& origin) {
    RandomGenerator& random = Random::Cosmetic();
    const auto within = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const float scale = Length(origin.x);
    const float turn = AngleOf(origin.x);
    // The sign of the determinant: negative when the origin mirrors, which then flips the sprite's
    // height.
    const float handedness = origin.x.x * origin.y.y < origin.x.y * origin.y.x ? -1 : 1;

    for (int i = std::min(count, settings.maxParticles); i > 0; --i) {
        const Vec2 heading = DirectionOf(settings.direction + settings.spread * (random.Value() - 0.5f));
        const Vec2 inBox{random.Value() - 0.5f, random.Value() - 0.5f};
        // A lifetime of 0.5 s gives an age rate of 2 a second; the floor of 0.001 prevents a
        // division by zero. Aligned particles leave out the origin's turn, because Draw adds the
        // angle of a velocity that has it already.
        Particle particle{
            .position = origin(heading * within(settings.radius) + settings.box * inBox),
            .velocity = origin.Direction(heading * within(settings.speed)),
            .size = Vec2(scale, Length(origin.y) * handedness) * within(settings.size),
            .scale = scale,
            .rotation = within(settings.rotation) + (settings.alignToVelocity ? 0 : turn),
            .spin = within(settings.spin),
            .age = 0,
            .ageRate = 1 / std::max(within(settings.lifetime), 0.001f),
            .variant = random.Value(),
            .color = settings.startColor,
        };
        if (!settings.colors.empty())
            particle.color =
                particle.color * settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];

        // When full, slots are overwritten in turn, which need not hit the oldest once deaths have
        // shifted the vector. With a maximum of 0 the loop does not run, so the modulo never sees
        // an empty vector.
        if (Count() < settings.maxParticles)
            _particles.push_back(particle);
        else
            _particles[_nextReplaced++ % _particles.size()] = particle;
    }
}

void ParticleCloud::Advance(const ParticleSettings& settings, float seconds) {
    if (_particles.empty())
        return;
    // The exponential makes drag independent of the frame rate: two steps of 0.1 s slow a particle
    // as much as one of 0.2 s.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += particle.ageRate * seconds;
        particle.velocity = particle.velocity * kept + settings.gravity * (particle.scale * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Every age that Draw sees is therefore below 1, which keeps its frame index below the clip's
    // count.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleCloud::Draw(DrawList& list, const ParticleSettings& settings, const Affine& toScreen, Color tint) {
    if (settings.sprite.empty())
        _sprite = Sprite::Glow();
    else if (_sprite.Name() != settings.sprite)
        _sprite = Sprite(settings.sprite);
    const SpriteClip* clip = settings.clip.empty() ? nullptr : _sprite.FindClip(settings.clip);
    // Scaled to a width of 1, so that a particle's size is the width of its cell: a sprite of 64
    // by 32 gives (1, 0.5).
    const Vec2 shape = _sprite.Size() / _sprite.Size().x;
    const Rect area{-_sprite.Pivot() * shape, (1.0f - _sprite.Pivot()) * shape};

    for (const Particle& particle : _particles) {
        const float age = particle.age;
        Paint paint{.color = tint * particle.color * LerpUnclamped(Colors::White, settings.endColor, age),
                    .additive = settings.additive};
        // A fade of 0 never passes its test, so neither division is by zero. With fadeOut at 0.4,
        // an age of 0.8 halves the alpha.
        if (age < settings.fadeIn)
            paint.color.a *= age / settings.fadeIn;
        if (1 - age < settings.fadeOut)
            paint.color.a *= (1 - age) / settings.fadeOut;

        // A clip of 8 frames starting at 4 shows frame 8 at half its life. Without a clip the
        // frame stays the same for life.
        const int frame = clip ? clip->first + static_cast<int>(age * static_cast<float>(clip->count))
                               : static_cast<int>(particle.variant * static_cast<float>(_sprite.FrameCount()));
        const float rotation = particle.rotation + (settings.alignToVelocity ? AngleOf(particle.velocity) : 0);
        const Vec2 size = particle.size * LerpUnclamped(1.0f, settings.endSize, age);
        list.Draw(_sprite, frame, area, toScreen * Affine::From(particle.position, rotation, size), paint);
    }
}

} // namespace Platform
