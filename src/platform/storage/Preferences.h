#pragma once

#include "platform/scene/Engine.h"
#include "platform/storage/PreferenceStore.h"

namespace Platform {

// The preference store of the data folder. Nobody has to flush it: a change reaches the disk at the end of its frame,
// or half a second after the write before, and in any case when the application loses focus or quits.
class Preferences : public Module, public PreferenceStore {
public:
    Preferences();
    ~Preferences() override { Flush(); }

    static Preferences& Get() { return Engine::Get<Preferences>(); }

    void OnFrame(FramePhase phase) override;
    void OnFocusChanged(bool /*hasFocus*/) override { Flush(); }
    void OnQuit() override { Flush(); }

private:
    double _nextFlush = 0;
};

} // namespace Platform
