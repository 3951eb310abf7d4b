#pragma once

#include "platform/hosted/LaunchSettings.h"

namespace Platform {

// For a launcher, right after it has made the engine: installs files, preferences, network, device and back end as
// the settings ask. Without a data folder it takes the player's own; without a content folder, the one beside the
// program. Throws DataFolderInUse, having touched no file, while another game runs with the same data folder.
void InstallOutsideWorld(LaunchSettings settings);

} // namespace Platform
