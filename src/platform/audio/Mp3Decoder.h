#pragma once

#include <string_view>

#include "platform/audio/VoiceMixer.h"

namespace Platform {

// An MP3 recording at the mixer's rate, decoded a frame at a time: a spoken line decoded whole and only then converted,
// as the mixer library does it, took five times its samples' memory at its peak. Mono stays mono. A recording cut
// short gives what it holds; one that is not MP3 gives none. `seconds`, from its frame headers, sizes the samples.
Samples DecodeMp3(std::string_view bytes, double seconds);

} // namespace Platform
