/*
 * Turns three failure signals and a polled flag into one timed notice: the handlers choose the
 * words and pass them to Tell, which shows them and sets the time at which Update hides them
 * again.
 */
#include "flow/ui/UISaveFailureNotice.h"

#include "core/save/GameRunService.h"
#include "core/save/SaveService.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void UISaveFailureNotice::Awake() {
    KeepAcrossScenes(Host());
    _notice->SetActive(false);
    Services::Get<SaveService>().OnNotSaved.Subscribe(this, &UISaveFailureNotice::TellOfCareer);
    Services::Get<GameRunService>().OnNotStored.Subscribe(this, &UISaveFailureNotice::TellOfRun);
    Services::Get<GameRunService>().OnKeptForLater.Subscribe(this, &UISaveFailureNotice::TellOfKeptRun);
}

void UISaveFailureNotice::Update() {
    // Asks the preferences directly until anything has been told, which catches a failure that
    // none of the signals brought.
    if (!_hasTold && Preferences::Get().IsFailing())
        TellOfCareer();
    if (_notice->IsActive() && Clock::Now() >= _hideAt)
        _notice->SetActive(false);
}

void UISaveFailureNotice::TellOfCareer() {
    Tell(career);
}

// While the career cannot be saved either, its notice says more: what is earned in the run is lost with it.
void UISaveFailureNotice::TellOfRun() {
    Tell(Preferences::Get().IsFailing() ? career : run);
}

void UISaveFailureNotice::TellOfKeptRun() {
    Tell(kept);
}

void UISaveFailureNotice::Tell(const Words& words) {
    // An unreachable data folder outranks whichever words were asked for.
    const Words& said = Files::Data().Unreachable() ? noFolder : words;
    _title->SetText(said.title);
    _text->SetText(said.text);
    _hasTold = true;
    _notice->SetActive(true);
    // Each call sets a new deadline: told at 10 and again at 14, it goes at 20 instead of 16.
    _hideAt = Clock::Now() + ReadingSeconds;
}

} // namespace Game
