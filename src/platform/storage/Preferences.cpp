#include "platform/storage/Preferences.h"

#include "platform/scene/Clock.h"
#include "platform/storage/Files.h"

namespace Platform {
namespace {

// Seconds. Keeps a dragged slider from waiting for the disk in every frame.
constexpr double FlushInterval = 0.5;

} // namespace

Preferences::Preferences() : PreferenceStore(Files::Data()) {}

void Preferences::OnFrame(FramePhase phase) {
    if (phase != FramePhase::LateUpdate || !HasPendingChanges() || Clock::Now() < _nextFlush)
        return;
    Flush();
    _nextFlush = Clock::Now() + FlushInterval;
}

} // namespace Platform
