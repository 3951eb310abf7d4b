#include "flow/ui/UISaveFailureNotice.h"

#include "platform/storage/Preferences.h"
#include "platform/tween/Tweens.h"

namespace Game {

void UISaveFailureNotice::Awake() {
    KeepAcrossScenes(Host());
    _notice->SetActive(false);
}

void UISaveFailureNotice::Update() {
    if (_hasTold || !Preferences::Get().IsFailing())
        return;
    _hasTold = true;
    _notice->SetActive(true);
    Tweens::DelayedCall(this, ReadingSeconds, [this] { _notice->SetActive(false); });
}

} // namespace Game
