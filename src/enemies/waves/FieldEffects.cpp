/*
 * Puts single effects into the world and stages the boss warning through the UI, the camera and
 * the banner. StartBossWarning and EndBossWarning keep no state between them, so the caller must
 * pair them and time the second.
 */
#include "enemies/waves/FieldEffects.h"

#include "combat/camera/CameraManager.h"
#include "combat/effects/EffectManager.h"
#include "combat/effects/ScriptableVFXConfig.h"
#include "core/assets/ConfigMap.h"
#include "enemies/EnemyManager.h"
#include "flow/ui/UIGameEventWarning.h"
#include "flow/ui/UIManager.h"
#include "platform/ui/UIStateService.h"

namespace Game::FieldEffects {
namespace {

constexpr float ZoomAmount = 7.5f;
constexpr float ZoomDuration = 4;

} // namespace

SceneObject* Place(VFXType effect, Vec3 position) {
    return EffectManager::Instance()->InstantiateEffect(ConfigMap::vfxConfig->VFXAssets.at(effect), position, Vec3(1));
}

void StartBossWarning() {
    Services::Get<UIStateService>().SetState(EnemyManager::Instance()->bossWarningUIState, true);
    CameraManager::Instance()->ZoomOut(ZoomAmount, ZoomDuration);
    // The banner may be missing; the UI state and the zoom are applied all the same.
    if (UIGameEventWarning* banner = UIManager::Instance()->gameEventWarningUI)
        banner->FadeIn();
}

void EndBossWarning() {
    if (UIGameEventWarning* banner = UIManager::Instance()->gameEventWarningUI)
        banner->FadeOut();
    CameraManager::Instance()->ResetSmooth();
}

} // namespace Game::FieldEffects
