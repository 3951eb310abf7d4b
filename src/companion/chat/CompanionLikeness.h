#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"

namespace Game {

// Each time it is shown, puts the face and name of this run's companion on whichever of its parts are set.
class CompanionLikeness : public Component {
public:
    Ref<Image> portrait, head;
    Ref<TextLabel> name;

    void OnEnable() override;
};

} // namespace Game
