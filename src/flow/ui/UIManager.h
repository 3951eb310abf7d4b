#pragma once

#include "core/Singleton.h"

namespace Game {

class BaseUI;
class UIGameEventWarning;
class UIGameplayController;

// Where gameplay code finds the in-run panels. The chest screen is entered by its builder, the others by themselves.
class UIManager : public Singleton<UIManager> {
public:
    Ref<UIGameplayController> gameplayUI;
    Ref<BaseUI> chestUI;
    Ref<UIGameEventWarning> gameEventWarningUI;
};

} // namespace Game
