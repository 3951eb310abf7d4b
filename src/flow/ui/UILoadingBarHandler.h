#pragma once

#include "core/Prelude.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace Game {

// Colours the tip of the loading bar by how far it has come.
class UILoadingBarHandler : public Component {
public:
    Ref<Slider> _slider;
    Ref<Image> _handler;
    Gradient _gradient;

    void Update() override {
        if (_slider && _handler)
            _handler->color = _gradient.Evaluate(_slider->Value());
    }
};

} // namespace Game
