#pragma once

#include <string>

#include "platform/async/Task.h"
#include "platform/scene/Module.h"

namespace Platform {

// Stands in for a text-to-speech service: a synthetic voice from espeak-ng, encoded by lame, on a worker thread. How it
// sounds is set in config/voice.json.
class LocalVoice : public Module {
public:
    // While this is on, a line arrives after a fixed span of engine time however long it took to make, so that a run
    // can be repeated; the frame in which it is due waits for it. A launcher that keeps to real time turns it off.
    bool isRepeatable = true;

    // From the JSON body of a speech request to MP3 bytes. Throws when either program is missing.
    Task<std::string> Say(std::string requestBody);
};

} // namespace Platform
