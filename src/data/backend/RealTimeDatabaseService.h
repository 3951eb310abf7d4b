#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"

namespace Game {

// What one read of a node found: its JSON text, or nothing when it has no value; or why the read failed, as when the
// host did not answer in time. A reader that names what went wrong tells the two apart.
struct DatabaseRead {
    std::optional<std::string> json;
    std::optional<std::string> failure;
};

// Reads nodes of the hosted database as JSON text, always afresh. Each reader makes its own sense of the text.
class RealTimeDatabaseService : public Service {
public:
    // Nothing when the node has no value or the read failed, which is logged. Never throws.
    Task<std::optional<std::string>> Get(std::string path);
    // The same read, which also says why it failed. Never throws.
    Task<DatabaseRead> Read(std::string path);

    // Only logs the node.
    Task<> FetchSubNode(std::string path);
};

} // namespace Game
