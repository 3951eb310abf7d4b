/*
 * Steps through a scene by index, with the game paused from the first line until Abandon frees the
 * pause. The popup drives it by calling RunNextDialog after each line.
 */
#include "flow/dialogue/DialogService.h"

#include "core/time/TimeService.h"
#include "flow/dialogue/UIDialog.h"

namespace Game {

void DialogService::Initialize(UIDialog& uiDialog) {
    _uiDialog = uiDialog;
}

void DialogService::PlayScene(Scene scene, std::function<void()> endSceneCallback) {
    StartTask(this, PlayOnceReady(std::move(scene), std::move(endSceneCallback)));
}

Task<> DialogService::PlayOnceReady(Scene scene, std::function<void()> endSceneCallback) {
    // The popup registers itself through Initialize, so a scene requested earlier waits here frame
    // by frame.
    while (!_uiDialog)
        co_await NextFrame();
    if (!scene)
        co_return;
    _currentIndex = 0;
    _currentScene = std::move(scene);
    _endSceneCallback = std::move(endSceneCallback);
    Services::Get<TimeService>().RequestPause(this);
    RunNextDialog();
}

bool DialogService::RunNextDialog() {
    if (!IsPlaying())
        return false;
    if (const DialogLineAsset* line = _currentScene->GetDialog(_currentIndex++)) {
        _uiDialog->DisplayDialog(*line);
        return true;
    }
    const std::function<void()> callback = std::move(_endSceneCallback); // it may start the next scene
    Abandon();
    if (callback)
        callback();
    return false;
}

void DialogService::Abandon() {
    _currentScene = nullptr;
    _currentIndex = -1;
    _endSceneCallback = nullptr;
    Services::Get<TimeService>().FreePause(this);
}

} // namespace Game
