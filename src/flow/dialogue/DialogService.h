#pragma once

#include <functional>
#include <memory>

#include "core/Prelude.h"
#include "flow/dialogue/DialogAssets.h"

namespace Game {

class UIDialog;

// Plays a scene of dialogue on the popup, a line at a time, while the game stands still.
class DialogService : public Service {
public:
    using Scene = std::shared_ptr<const DialogSceneAsset>;

    void Initialize(UIDialog& uiDialog);

    // Starts as soon as there is a popup. A null scene does nothing, and does not call back.
    void PlayScene(Scene scene, std::function<void()> endSceneCallback);
    // False when there was no line left, which ends the scene.
    bool RunNextDialog();
    bool IsPlaying() const { return _currentScene != nullptr; }
    // Ends the scene without calling back.
    void Abandon();

private:
    Task<> PlayOnceReady(Scene scene, std::function<void()> endSceneCallback);

    Ref<UIDialog> _uiDialog;
    Scene _currentScene;
    int _currentIndex = -1;
    std::function<void()> _endSceneCallback;
};

} // namespace Game
