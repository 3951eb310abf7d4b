#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Game {

// Reads nodes of the hosted database as JSON text, always afresh. Each reader makes its own sense of the text.
class RealTimeDatabaseService : public Service {
public:
    // Nothing when the node has no value or the read failed, which is logged. Never throws.
    Task<std::optional<std::string>> Get(std::string path);

    // Only logs the node.
    Task<> FetchSubNode(std::string path);
};

} // namespace Game
