#pragma once

#include "combat/weapons/objects/WeaponInstance.h"
#include "platform/tween/Tween.h"

namespace Game {

class BulletParticleTrail;

// A projectile. It ends when its pierce or its lifespan is used up, or at the edge of the view. Going back to the pool
// stops its routines, tweens and body, so a kind cleans up only what it has put elsewhere.
class Bullet : public WeaponInstance {
public:
    // Set by the builder; each may be absent.
    Ref<BulletParticleTrail> _trailParticle;

    bool IsBulletDestroyed = false;
    DamageType damageType = DamageType::MagicPowerupEnemy;

    void SetWeapon(Game::Weapon& weapon) override;
    void Initialize(Game::Weapon& weapon, Vec2 position) override;

    // Seconds of game time.
    virtual float Lifespan() const;
    virtual void SetUsingPierce(bool isUsing) { IsUsingPierce = isUsing; }
    virtual void SetUsingLifespan(bool isUsing) { IsUsingLifespan = isUsing; }
    // An enemy's bullet hurts the characters and passes through enemies.
    virtual void SetFromEnemy(bool isFromEnemy);
    virtual void DestroyBulletInstance();

    void OnTriggerStay(Collider& other) override;

protected:
    // Uses up one pierce.
    void OnBulletHit();
    // Turns the picture clockwise from upright, once in `period` seconds, for the rest of this life.
    static Tween Spin(SceneObject& picture, float period);

private:
    bool TryHitCharacter(const Collider& other);
    Routine Expire();
};

// A bullet that passes through any number of enemies.
class PiercingBullet : public Bullet {
public:
    void SetUsingPierce(bool) override { IsUsingPierce = false; }
};

// The kinds that add nothing.
class CometWhiskeyBulletInstance final : public Bullet {};
class DivinesWrathBulletInstance final : public Bullet {};
class FlameTorchBulletInstance final : public Bullet {};
class GatlingGunBulletInstance final : public Bullet {};
class PeaceMakersBulletInstance final : public Bullet {};

} // namespace Game
