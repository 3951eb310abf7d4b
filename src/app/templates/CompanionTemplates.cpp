/*
 * Assembles the companion's body and builds the state machines that decide what she does. The body
 * carries two animators, one for her walking figure and one for her decisions. It is built with
 * only the lead controller, while CompanionBrain makes the controller for a given character id
 * separately. Both paths call LoadConfig each time and keep no settings between calls.
 */
#include "app/templates/CompanionTemplates.h"

#include "app/templates/CharacterTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/WeaponTemplates.h"
#include "combat/effects/SpriteFlash.h"
#include "companion/states/AttackStates.h"
#include "companion/states/ErrandStates.h"
#include "companion/states/FollowStates.h"
#include "companion/states/LeadState.h"
#include "companion/states/RestingStates.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Files.h"

namespace Game {

NAMED_ENUM(FollowVariant, Follow, FollowOpposer, FollowPlayer);

namespace {

// Each state defines its own tuning, and this only gathers them. A new field must also be named in
// JSON_FIELDS, or it keeps its default whatever the file says.
struct CompanionConfig {
    std::map<std::string, FollowVariant> followVariants; // by character id
    float longestWait = 0, longestRest = 0;              // seconds
    float magnetRadius = 0;                              // small enough to leave the opening gems to the player
    CompanionState_Idle::Tuning idle;
    CompanionState_FollowOpposer::Tuning followOpposer;
    CompanionState_FollowPlayer::Tuning followPlayer;
    CompanionState_AttackClosestEnemy::Tuning attackClosestEnemy;
    CompanionState_AttackPlayer::Tuning attackPlayer;
    CompanionState_Auto::Tuning lead;

    JSON_FIELDS(followVariants, longestWait, longestRest, magnetRadius, idle, followOpposer, followPlayer,
                attackClosestEnemy, attackPlayer, lead)
};

CompanionConfig LoadConfig() {
    return Files::LoadContent<CompanionConfig>("config/companion.json");
}

// A single state with no transitions, so nothing in this controller leads out of it.
AnimatorController LeadBrain(const CompanionConfig& config) {
    AnimatorController brain;
    brain.AddState("Auto").With<CompanionState_Auto>(config.lead);
    return brain;
}

void BuildCompanion(SceneObject& object) {
    const CompanionConfig config = LoadConfig();
    const CharacterBody body = AddCharacterBody(object, "heroes/NellRawlins");
    body.sprite.useEngineTime = true; // she sets the animator to the game's speed herself
    // Replaces the radius that AddCharacterBody gave the magnet, which is the player's.
    body.magnet.SetRadius(config.magnetRadius);

    auto& companion = object.Add<CompanionEntity>();
    companion._animator = body.animator;
    // Added without a controller or a sprite, because it runs decisions and not clips. Keeping it
    // apart from the body's animator lets her state change without disturbing her walk cycle.
    companion._fsmAnimator = object.Add<Animator>();
    companion._renderer = body.sprite;
    companion._spriteFlash = body.flash;
    companion._magnetCollider = body.magnet;
    companion._leadAicoController = std::make_shared<AnimatorController>(LeadBrain(config));
    companion._upgradeObject = AddEffect(object, "UpgradeGlow");
    companion._stepSmokeVFX = AddEffect(object, "StepSmoke");
    companion._playerupgradeSound = "sfx/Upgrade";

    AddWeapons(object);
}

} // namespace

Template CompanionTemplate() {
    return {"Companion", BuildCompanion};
}

// Every state can be entered from any other by its own trigger, and two timed transitions are
// added on top. The id affects only which behaviour the Follow state gets.
AnimatorController CompanionBrain(const std::string& characterId) {
    CompanionConfig config = LoadConfig();
    AnimatorController brain;
    // Adds a state together with its trigger, so that none can be forgotten, and returns the state
    // for its behaviour to be attached.
    const auto add = [&brain](const char* name, AnimatorId trigger) -> AnimatorController::State& {
        AnimatorController::State& state = brain.AddState(name);
        brain.AddAnyStateTransition(name).OnTrigger(trigger);
        return state;
    };

    // The durations of Wait and Idle are what the exit-time transitions at the end go by.
    add("Wait", CompanionStates::Wait).Lasts(config.longestWait).With<CompanionState_Wait>();
    add("Idle", CompanionStates::Idle).Lasts(config.longestRest).With<CompanionState_Idle>(config.idle);
    add("CollectItem", CompanionStates::CollectItem).With<CompanionState_CollectItem>();
    add("BreakThrough", CompanionStates::BreakThrough).With<CompanionState_BreakThrough>();
    add("AttackPlayer", CompanionStates::AttackPlayer).With<CompanionState_AttackPlayer>(config.attackPlayer);
    add("AttackClosestEnemy", CompanionStates::AttackClosestEnemy)
        .With<CompanionState_AttackClosestEnemy>(config.attackClosestEnemy);

    // Added last, so that no further state is added while this reference is still in use.
    AnimatorController::State& follow = add("Follow", CompanionStates::Follow);
    // An id that the file does not list gets the enum's zero value, Follow, because the map's
    // operator[] inserts a missing key. The insertion touches only this local copy, which is why
    // the configuration is not const here.
    switch (config.followVariants[characterId]) {
    case FollowVariant::Follow: follow.With<CompanionState_Follow>(); break;
    case FollowVariant::FollowOpposer: follow.With<CompanionState_FollowOpposer>(config.followOpposer); break;
    case FollowVariant::FollowPlayer: follow.With<CompanionState_FollowPlayer>(config.followPlayer); break;
    }

    // She is never left behind for good, nor does she rest for long.
    brain.AddTransition("Wait", "Idle").AfterExitTime();
    // Together the two form a chain: with a longestWait of 4 and a longestRest of 3, a companion
    // who gets no trigger goes from Wait to Idle after 4 seconds and on to the attack after 7.
    brain.AddTransition("Idle", "AttackClosestEnemy").AfterExitTime();
    return brain;
}

} // namespace Game
