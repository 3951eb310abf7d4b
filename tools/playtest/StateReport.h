#pragma once

#include "platform/storage/JsonDocument.h"

namespace Playtest {

class Session;

// The scene, the run, both characters, the balances and the visible texts. Looking changes nothing.
Platform::Json StateReport(Session& session);

} // namespace Playtest
