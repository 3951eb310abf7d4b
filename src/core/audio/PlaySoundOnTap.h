#pragma once

#include <string>

#include "core/Prelude.h"
#include "platform/audio/AudioService.h"
#include "platform/ui/Button.h"

namespace Game {

// Plays a sound whenever the button on its object is clicked.
class PlaySoundOnTap : public Component {
public:
    explicit PlaySoundOnTap(std::string audioName) : _audioName(std::move(audioName)) {}

    void Awake() override {
        Host().Get<Button>()->OnClick.Subscribe(this, [this] { Engine::Get<AudioService>().Play(_audioName); });
    }

private:
    std::string _audioName;
};

} // namespace Game
