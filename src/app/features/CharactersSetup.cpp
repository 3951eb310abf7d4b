/*
 * Puts together the player, the camera, the combat effects and the sounds of a run. The player
 * comes first because the camera's TargetFollow needs him as its target, and the effects then take
 * the finished camera. Fields are filled right after Add, which works because the components wake
 * only when the scene's builder has returned.
 */
#include "app/features/CharactersSetup.h"

#include "app/templates/CharacterTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "combat/camera/CameraManager.h"
#include "combat/camera/TargetFollow.h"
#include "core/audio/BGMController.h"
#include "core/audio/EnemySoundManager.h"
#include "core/audio/PlayerAudioManager.h"
#include "data/rendering/RenderingManager.h"
#include "flow/ui/RunStates.h"
#include "platform/render/Vignette.h"

namespace Game {

namespace {

SceneObject& AddCamera(SceneObject& root, SceneObject& player) {
    SceneObject& camera = root.CreateChild("Main Camera");
    // Drawn back along z, so that whatever lies at z = 0 is ten units away from the camera.
    camera.SetPosition({0, 0, -10});
    camera.Add<RenderingManager>();

    auto& manager = camera.Add<CameraManager>();
    manager.mainCamera = camera.Add<Camera>();
    manager.playerFollow = camera.Add<TargetFollow>();
    manager.playerFollow->_target = player;
    manager.volume = camera.CreateChild("Volume");
    manager.volume->Add<Vignette>();

    SceneObject& confetti = AddEffect(camera, "Celebration");
    // The effect waits switched off; the CameraManager reaches it through its list.
    confetti.SetActive(false);
    manager.CelebrationEffects = {confetti};
    return camera;
}

void AddSound(SceneObject& object) {
    auto& music = object.Add<BGMController>();
    music._bgmGame = "music/Run";
    music._bgmInGameMenu = "music/RunMenu";
    music._bgmMuted = "music/Silence";
    music._bgmInGamePauseStates = {RunStates::Pause};
    music._bgmWinStates = {RunStates::Victory};
    // Revive stands beside Defeat, so the music takes either state as a lost run.
    music._bgmLoseStates = {RunStates::Defeat, RunStates::Revive};

    auto& heroes = object.Add<PlayerAudioManager>();
    heroes._characterMaleDeath = "sfx/MaleDeath";
    heroes._characterFemaleDeath = "sfx/FemaleDeath";
    heroes._experiencePickup = "sfx/Experience";

    auto& enemies = object.Add<EnemySoundManager>();
    enemies._audioEnemyHit = "sfx/EnemyHit";
    enemies._audioEnemyAttack = "sfx/EnemyAttack";
    enemies._audioEnemyDies = "sfx/EnemyDeath";
    enemies._audioBullDeath = "sfx/BossDeath";
}

} // namespace

void AddCharacters(SceneObject& root) {
    SceneObject& player = AddPlayer(root);
    AddCombatEffects(root, AddCamera(root, player));
    AddSound(root.CreateChild("Sound"));
}

} // namespace Game
