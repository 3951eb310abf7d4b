#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

struct LevelInfData;

// A stage's picture in the carousel. It fades toward the edges of the screen.
class UIStageView : public Component {
public:
    // From one picture to the next, in layout pixels.
    static constexpr float Spacing = 1600;

    Ref<Image> _levelImage, _lock;
    Color _colorLocked{0.2f, 0.2f, 0.2f, 1};

    // Where the row of pictures rests to show that one.
    static constexpr float RowXFor(int index) { return -Spacing * (static_cast<float>(index) + 0.5f); }

    void SetImageAndLock(bool isUnlocked, const LevelInfData& data);
    void SetImage(Sprite sprite);
    void SetLockStatus(bool locked);

    void Awake() override;

private:
    void OnLevelsMoved();
};

} // namespace Game
