#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Shows the state of the chest screen's heart animator on the heart's picture, which as an image is not driven by the
// animator itself. A state entered at its end, as a skip does, shows its clip's last frame.
class ChestHeart final : public Component {
public:
    // Set by the builder
    Ref<Image> picture;
    Ref<Animator> animator;

    void Awake() override;

private:
    void OnStateEntered(const std::string& state);
};

} // namespace Game
