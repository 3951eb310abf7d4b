/*
 * Gives each boss in the config a template that can build it: a heavy body with a shadow, its
 * weapons, a charge attack, a health bar and an animated figure. Two state machines drive a boss.
 * The brain sits on the boss itself and its states carry behaviour, while the look sits on a child
 * and plays the clips; both react to the same attack trigger, and the EnemyBossEntity holds the
 * two. BuildBoss makes the charge before the look, because the dash needs its trail.
 */
#include "app/templates/BossTemplates.h"

#include "app/templates/EffectTemplates.h"
#include "app/templates/WeaponTemplates.h"
#include "app/ui/Widgets.h"
#include "combat/effects/ParticleAutoPlay.h"
#include "combat/effects/SpriteFlash.h"
#include "combat/weapons/WeaponsHandler.h"
#include "core/Layers.h"
#include "enemies/EnemyExtensions.h"
#include "enemies/EnemyVisualData.h"
#include "enemies/bosses/BossBrain.h"
#include "enemies/bosses/BossLook.h"
#include "enemies/bosses/ChargeSpecialAttack.h"
#include "enemies/bosses/EnemyBossController.h"
#include "enemies/bosses/EnemyBossEntity.h"
#include "enemies/bosses/EnemyBossStates.h"
#include "enemies/bosses/SpecialAttacksHandler.h"
#include "enemies/world/AutoTransform.h"
#include "flow/ui/RunStates.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {
namespace {

namespace States = EnemyBossStates;

constexpr float BossMass = 2000, BossDrag = 10;
constexpr float EntranceSeconds = 1.1f; // it stands while it fades in
constexpr float ShadowWidth = 0.8f;     // of his frame

// The boss waits out its entrance, then chases until an attack is triggered. Nothing leads back to
// Wait or Idle, so from the first attack on it alternates between Attack and Run, which chases
// just as Idle does.
AnimatorController Brain() {
    AnimatorController brain;
    brain.AddState("Wait").With<BossState>().Lasts(EntranceSeconds);
    brain.AddState("Idle").With<BossChaseState>();
    brain.AddState("Run").With<BossChaseState>();
    brain.AddState("Attack").With<BossAttackState>();
    brain.AddTransition("Wait", "Idle").AfterExitTime();
    brain.AddTransition("Idle", "Attack").OnTrigger(States::Attack);
    brain.AddTransition("Attack", "Run").OnTrigger(States::Run);
    brain.AddTransition("Run", "Attack").OnTrigger(States::Attack);
    return brain;
}

// An attack passes through WindUp and Dash and ends in Idle, from where the boss walks again once
// it moves. Walk has no way back to Idle of its own; an attack or death ends it.
AnimatorController Look(Ref<ParticleSystem> dashTrail) {
    AnimatorController look;
    look.AddState("Idle").PlaysClip("idle");
    look.AddState("Walk").PlaysClip("walk");
    look.AddState("WindUp").PlaysClip("attack").With<BossWindUpLook>();
    // The clip's pace follows the MotionSpeed parameter instead of being fixed.
    look.AddState("Dash").PlaysClip("charge").SpeedFrom(States::MotionSpeed).With<BossDashLook>(dashTrail);
    look.AddState("Dead").PlaysClip("death");
    look.AddAnyStateTransition("Dead").If(States::IsDead);
    // Without the check for death, a late trigger could pull the figure out of Dead, which has no
    // other way out.
    look.AddAnyStateTransition("WindUp").OnTrigger(States::Attack).IfNot(States::IsDead);
    look.AddTransition("Idle", "Walk").If(States::IsMoving);
    // The flag must already be set when the attack is triggered, or the wind-up would give way to
    // the dash at once. The same goes for IsInAttack when the dash begins.
    look.AddTransition("WindUp", "Dash").IfNot(States::IsPreparingCharge);
    look.AddTransition("Dash", "Idle").IfNot(States::IsInAttack);
    return look;
}

// An effect of particles alone, which waits to be played.
ParticleSystem& AddParticles(SceneObject& parent, const std::string& effect, float height = 0) {
    SceneObject& object = AddEffect(parent, effect);
    object.SetLocalPosition({0, height, 0});
    // The effect would otherwise start by itself. It must have both a ParticleAutoPlay and a
    // ParticleSystem, as neither is checked for.
    object.Get<ParticleAutoPlay>()->SetEnabled(false);
    return *object.Get<ParticleSystem>();
}

LineRenderer& AddLine(SceneObject& object, Sprite sprite, float width, float alpha) {
    auto& line = object.Add<LineRenderer>();
    line.sprite = sprite;
    line.startWidth = line.endWidth = width;
    line.startColor.a = line.endColor.a = alpha;
    // Stays invisible until the attack switches it on.
    line.SetEnabled(false);
    return line;
}

ChargeSpecialAttack& AddCharge(SceneObject& boss, float feet) {
    SceneObject& object = boss.CreateChild("Charge");
    auto& charge = object.Add<ChargeSpecialAttack>();
    charge._hitPlayerEffect = AddParticles(object, "BossImpact");
    charge._chargeEffect = AddParticles(object, "BossDash", feet);
    // Twice the radius makes the line as wide as the strip that the charge sweeps: a radius of 1.5
    // would give a line of 3.
    charge.attackLine = AddLine(object, "shots/AimLine", 2 * ChargeSpecialAttack::AttackRadius, 0.6f);
    return charge;
}

// Along the bottom of the screen, below the joystick.
void AddHealthBar(EnemyBossController& boss, const std::string& title) {
    // Hangs from the boss, so the bar goes when the boss does. Its order puts it just behind the
    // rest of the display.
    SceneObject* screen = FullScreen(boss, "BossBar", RunOrder::Hud - 1);
    Image* frame = Picture(screen, "ui/BarFrame", {.anchor = Bottom, .y = 60, .width = 900, .height = 56});
    boss.healthBar = Picture(frame, "ui/BarFill", {.anchor = Stretch, .margin = 8});
    boss.healthBar->color = Color::Hex(0xe0402c);
    boss.healthHitEffect = Picture(frame, "ui/BarFill", {.anchor = Stretch, .margin = 8});
    // Lies over the fill at the same size and starts fully transparent, to be made visible by a
    // hit.
    boss.healthHitEffect->color = Color::Hex(0xffb090, 0);
    Label(screen, title, {.size = 52, .heavy = true}, {.anchor = Bottom, .y = 120, .width = 900, .height = 64});
}

void BuildBoss(SceneObject& object, EnemyType kind, const BossVisualData& data) {
    const EnemyVisualData& art = EnemyExtensions::GetEnemyVisualData(kind);
    const Sprite sheet(art.asset);
    // The height of the feet relative to the object's position. With the pivot halfway up a frame
    // 4 high, this is -2. The shadow, the dash trail, the stamp effect and the sorting all use it.
    const float feet = -sheet.Pivot().y * sheet.WorldSize().y; // it stands on the bottom of its frame

    object.layer = Layers::Enemy;
    auto& body = object.Add<Rigidbody>();
    body.SetMass(BossMass);
    body.drag = BossDrag;
    object.Add<CircleCollider>(data.bodyRadius);

    auto& shadow = object.Add<SpriteRenderer>("effects/Shadow", SortingLayer::Shadows);
    shadow.offset.y = feet;
    // Both sides are scaled by one factor, which keeps the shadow's proportions. For a frame 5
    // wide the shadow becomes 4 wide, whatever the size of its own picture.
    shadow.size =
        shadow.GetSprite().WorldSize() * (ShadowWidth * sheet.WorldSize().x / shadow.GetSprite().WorldSize().x);

    auto& boss = object.Add<EnemyBossController>();
    boss.specialAttacksHandler = object.Add<SpecialAttacksHandler>();
    boss.weaponsHandlerHandler = AddBossWeapons(object);
    const ChargeSpecialAttack& charge = AddCharge(object, feet);
    AddHealthBar(boss, data.title);

    SceneObject& figure = object.CreateChild("Look");
    boss.spriteRenderer = figure.Add<SpriteRenderer>(art.asset, SortingLayer::Actors);
    // Sorts the figure by the spot it stands on and not by its middle, so that actors pass in
    // front of and behind it correctly.
    boss.spriteRenderer->sortOffset = feet;
    boss.visualAnimator = figure.Add<Animator>(Look(charge._chargeEffect), boss.spriteRenderer);
    auto& flash = figure.Add<SpriteFlash>();
    flash._flashColor = BossHitFlash().color;
    flash._flashTime = BossHitFlash().time;
    figure.Add<EnemyBoss_ChargeIdleEvent>()._hitGroundEffect = AddParticles(figure, "BossStamp", feet);
    figure.Add<AutoTransform>();

    boss.enemyBossEntity = object.Add<EnemyBossEntity>();
    boss.enemyBossEntity->brainAnimator = object.Add<Animator>(Brain());
    // The controller and the entity share this one animator, so both steer the same figure.
    boss.enemyBossEntity->visualAnimator = boss.visualAnimator;
}

} // namespace

void AddBossTemplates(ScriptableEnemyBossConfig& config) {
    // A config without boss data is left as it is.
    if (!config.BossData)
        return;
    for (auto& [kind, boss] : *config.BossData) {
        // Captures copies, so the builder can run long after this loop without referring back to
        // the config. The copy is taken before the template is stored, and so does not contain it.
        const auto build = [kind = kind, data = boss.visualData](SceneObject& object) {
            BuildBoss(object, kind, data);
        };
        // Nothing is built yet; BuildBoss runs when an object is made from the template.
        boss.visualData.reference = Template{std::string(EnumName(kind)), build};
    }
}

} // namespace Game
