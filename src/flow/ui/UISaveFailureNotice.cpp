#include "flow/ui/UISaveFailureNotice.h"

#include "core/save/SaveService.h"
#include "platform/storage/Preferences.h"

namespace Game {

void UISaveFailureNotice::Awake() {
    KeepAcrossScenes(Host());
    _notice->SetActive(false);
    Services::Get<SaveService>().OnNotSaved.Subscribe(this, &UISaveFailureNotice::Tell);
}

void UISaveFailureNotice::Update() {
    if (!_hasTold && Preferences::Get().IsFailing())
        Tell();
    if (_notice->IsActive() && Clock::Now() >= _hideAt)
        _notice->SetActive(false);
}

void UISaveFailureNotice::Tell() {
    _hasTold = true;
    _notice->SetActive(true);
    _hideAt = Clock::Now() + ReadingSeconds;
}

} // namespace Game
