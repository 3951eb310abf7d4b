/*
 * Builds the player, the body that he shares with the companion, the health bar and the joystick.
 * AddCharacterBody creates the common parts and returns references to them, which BuildPlayer then
 * hands to the components that move, hurt and upgrade him. AddPlayer builds at once, while
 * HealthBarTemplate only passes on its builder for later. The character catalog and the effect
 * recipes must be loaded before a player is built, since both are read during the building.
 */
#include "app/templates/CharacterTemplates.h"

#include "app/templates/EffectTemplates.h"
#include "app/templates/WeaponTemplates.h"
#include "app/ui/Widgets.h"
#include "combat/characters/CharacterCatalog.h"
#include "combat/characters/FloatingJoystick.h"
#include "combat/characters/HealthBar.h"
#include "combat/characters/PlayerInputListener.h"
#include "combat/characters/PlayerManager.h"
#include "combat/characters/PlayerMoveController.h"
#include "combat/effects/SpriteFlash.h"
#include "core/Layers.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIToSceneFollower.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace Game {

namespace {

// Negative, so below the middle. The shadow's place and the figure's sorting both use it, and must
// go on agreeing about where the ground is.
constexpr float Feet = -60 / Sprite::PixelsPerUnit; // from the middle of a hero's sheet
constexpr float BodyRadius = 0.6f;
constexpr float BodyMass = 12; // shoulders through a few enemies, but not through a crowd
constexpr float MagnetRadius = 2.5f;

// The bar's width is a quarter of the health, which this enlarges to a legible size.
constexpr float HealthBarZoom = 3.0f;

// Both transitions share one threshold, so a "Speed" of 0.5 leads to Walk and 0 leads back to
// Idle. The state and parameter names are plain strings and must match those used by whoever sets
// the speed.
AnimatorController WalkCycle() {
    constexpr float walking = 0.01f;
    AnimatorController look;
    look.AddState("Idle").PlaysClip("idle");
    look.AddState("Walk").PlaysClip("walk");
    look.AddTransition("Idle", "Walk").IfGreater("Speed", walking);
    look.AddTransition("Walk", "Idle").IfLess("Speed", walking);
    return look;
}

// The sort offset moves the point by which the figure is ordered down to its feet, so that of two
// overlapping actors the one standing lower can be told by its feet and not by the middle of its
// sheet.
SpriteRenderer& AddFigure(SceneObject& character, std::string name, const std::string& sheet) {
    auto& sprite = character.CreateChild(std::move(name)).Add<SpriteRenderer>(sheet, SortingLayer::Actors);
    sprite.sortOffset = Feet;
    return sprite;
}

void BuildPlayer(SceneObject& object) {
    // The catalog must already have a player here, because the result is dereferenced at once.
    const std::string& sheet = Services::Get<CharacterCatalog>().Player()->spriteLibraryAsset;
    object.tag = "Player";
    const CharacterBody body = AddCharacterBody(object, sheet);
    body.sprite.useEngineTime = true; // his legs set the animator to the game's speed themselves

    // A second figure from the same sheet, on a child of its own, so that it can be shown or
    // hidden apart from the living body.
    SpriteRenderer& deathPose = AddFigure(object, "Death", sheet);
    deathPose.useEngineTime = true; // the offer to revive pauses the game as he falls
    deathPose.Play("death");

    auto& player = object.Add<PlayerManager>();
    player._magnetCollider = body.magnet;
    player.spriteRenderer = body.sprite;
    player._spriteFlash = body.flash;
    player._deathObject = deathPose.Host();
    // AddEffect throws for a name without a recipe, so a missing entry stops the whole player from
    // being built.
    player._upgradeObject = AddEffect(object, "UpgradeGlow");
    player._preLevelUpObject = AddEffect(object, "PreLevelUp");
    player._stepSmokeVFX = AddEffect(object, "StepSmoke");
    player._playerupgradeSound = "sfx/Upgrade";
    player._playerDeathSound = "sfx/PlayerDeath";
    player._uiUpgradePopupState = RunStates::LevelUp;
    player._uiWarningPopupState = RunStates::Warning;

    auto& legs = object.Add<PlayerMoveController>();
    legs._playerSpriteRenderer = body.sprite;
    legs._deathRenderer = deathPose;
    legs._tutorialCircleObject = AddEffect(object, "TutorialCircle");
    // Starts one unit to the right, which gives the hero a facing with a length before he has
    // moved at all.
    legs.playerForward = object.CreateChild("Forward");
    legs.playerForward->SetLocalPosition({1, 0, 0});

    AddWeapons(object);
}

void BuildHealthBar(SceneObject& object) {
    // A width of 25 is the quarter of 100 health. With the zoom of 3 the bar covers 75 by 24.
    RectTransform& rect = SetPlace(object, {.anchor = Center, .width = 25, .height = 8});
    object.SetLocalScale(HealthBarZoom);

    auto& bar = object.Add<HealthBar>();
    bar._backgroundHealthBar = Picture(object, "ui/BarFrame", {.anchor = Stretch});
    bar._healthBar = Picture(object, "ui/BarFill", {.anchor = Stretch, .margin = 0.9f});
    bar._healthBar->color = Color::Hex(0x5fd04a);
    // Dividing by the zoom cancels it for the borders: 0.45 / 3 = 0.15, which the scale of 3
    // brings back to 0.45.
    for (Image* image : {bar._backgroundHealthBar, bar._healthBar})
        image->borderScale = 0.45f / HealthBarZoom;

    auto& follower = object.Add<UIToSceneFollower>();
    follower._mainRectTransform = rect;
    follower._offset = {0, 0.057f}; // just over the hat, at the shortest screen
}

} // namespace

// The returned references point at components owned by the character and its children, so they
// must not be kept longer than the object.
CharacterBody AddCharacterBody(SceneObject& character, const std::string& sheet) {
    character.layer = Layers::Player;
    auto& rigidbody = character.Add<Rigidbody>();
    rigidbody.SetMass(BodyMass);
    character.Add<CircleCollider>(BodyRadius);

    SceneObject& shadow = character.CreateChild("Shadow");
    shadow.SetLocalPosition({0, Feet, 0});
    shadow.Add<SpriteRenderer>("effects/Shadow", SortingLayer::Shadows);

    SpriteRenderer& sprite = AddFigure(character, "Body", sheet);
    auto& flash = sprite.Host().Add<SpriteFlash>();
    flash._flashColor = HurtFlash().color;
    flash._flashTime = HurtFlash().time;
    // The animator sits on the character but the sprite on a child, so it has to be told which
    // sprite to drive.
    auto& animator = character.Add<Animator>(WalkCycle(), &sprite);

    // An object has one layer, so the magnet needs its own child: the solid circle stays on the
    // player's layer while the wider trigger lies on the magnet's.
    SceneObject& magnet = character.CreateChild("Magnet");
    magnet.layer = Layers::Magnet;
    return {rigidbody, sprite, flash, animator, magnet.Add<CircleCollider>(MagnetRadius, ColliderKind::Trigger)};
}

SceneObject& AddPlayer(SceneObject& root) {
    return Instantiate("Player", &root, BuildPlayer);
}

Template HealthBarTemplate() {
    return {"HealthBar", BuildHealthBar};
}

// JoystickArea has already made the background and the handle. Here their images are looked up,
// and a listener on the same object is given the joystick to read.
FloatingJoystick& AddJoystick(SceneObject& parent) {
    FloatingJoystick& joystick = *JoystickArea<FloatingJoystick>(parent);
    joystick.base = joystick.background->Host().Get<Image>();
    joystick.knob = joystick.handle->Host().Get<Image>();
    joystick.Host().Add<PlayerInputListener>()._floatingJoystick = joystick;
    return joystick;
}

} // namespace Game
