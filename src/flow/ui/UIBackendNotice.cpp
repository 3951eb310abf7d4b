/*
 * Polls the back end every update and words the wait, with silence taking precedence over
 * slowness.
 */
#include "flow/ui/UIBackendNotice.h"

#include "platform/hosted/Backend.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void UIBackendNotice::OnEnable() {
    _isWaiting = false;
    Update();
}

void UIBackendNotice::Update() {
    const Backend& backend = Backend::Get();
    // Only the change from idle to waiting starts the clock, so a continuing wait keeps its start.
    if (backend.IsWaiting() && !_isWaiting)
        _waitingSince = Clock::Now();
    _isWaiting = backend.IsWaiting();
    const bool isSlow = _isWaiting && Clock::Now() - _waitingSince >= secondsBeforeReaching;
    label->SetText(backend.IsSilent() ? silentText : isSlow ? reachingText : "");
}

} // namespace Game
