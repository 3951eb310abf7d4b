#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

NAMED_ENUM(CanvasType, PowerUpUpgrade, MainMenu, MiniGame, LevelEnd, SettingsMenu, Gameplay, Shop);

// An in-run panel that can be shown and hidden by the canvas on its own object. That switch is independent of the
// object's activity, which a UI state drives: the panel is visible when both are on.
class BaseUI : public Component {
public:
    Game::CanvasType CanvasType = Game::CanvasType::Gameplay;

    virtual void Open();
    virtual void Close();

protected:
    BaseUI() = default;

    // Also for a panel that has never been active.
    Canvas& MyCanvas();

private:
    Ref<Canvas> _canvas;
};

} // namespace Game
