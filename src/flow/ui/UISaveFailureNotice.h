#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// Tells the player that what he earns is not reaching the disk: the device is full, or will not let the game write. It
// says so at the first failure in a launch, and again at each moment when something earned cannot be saved, such as a
// payout, a purchase or a reward; a moment that comes while it is up keeps it up. A run that cannot be stored is told
// in words of its own, unless the career cannot be saved either, whose notice covers the run too. Where the data
// folder could not be opened at launch, nothing is saved in that launch whatever the player does, and it says that
// instead. A stored run that the day's game data cannot resume is kept for another day: a run played meanwhile is not
// stored, and its notice says why, also when the player chose to resume and a new run started instead. It takes no
// taps, and play goes on; the preferences keep trying, and catch up once they can. Kept across scenes.
class UISaveFailureNotice : public Component {
public:
    // Seconds of the engine's clock, which runs on while the game is paused.
    static constexpr float ReadingSeconds = 6;

    struct Words {
        std::string title, text;
        JSON_FIELDS(title, text)
    };
    // For the career, for the run in play, for a launch without its data folder, and for a run in play that is not
    // stored since a run kept for a later day holds its file.
    Words career, run, noFolder, kept;

    Ref<SceneObject> _notice;
    Ref<TextLabel> _title, _text;

    void Awake() override;
    void Update() override;

private:
    void TellOfCareer();
    void TellOfRun();
    void TellOfKeptRun();
    void Tell(const Words& words);

    bool _hasTold = false;
    double _hideAt = 0;
};

} // namespace Game
