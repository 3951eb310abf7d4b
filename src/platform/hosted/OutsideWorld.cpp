/*
 * Fills in the folders that the settings leave empty, points Files at them and then installs the
 * modules one after another, the folder lock ahead of the rest.
 */
#include "platform/hosted/OutsideWorld.h"

#include "platform/hosted/Backend.h"
#include "platform/hosted/DataFolderLock.h"
#include "platform/hosted/Device.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"

namespace Platform {

void InstallOutsideWorld(LaunchSettings settings) {
    if (settings.DataFolder.empty())
        settings.DataFolder = LaunchSettings::DefaultDataFolder();
    if (settings.ContentFolder.empty())
        settings.ContentFolder = Files::Content().Root();
    Files::Locate(settings.DataFolder, settings.ContentFolder);
    Engine::Install<DataFolderLock>(Files::Data()); // before anything reads the folder
    Engine::Install<Preferences>();
    Engine::Install<Http>();
    Engine::Install<Backend>(settings.Backend);
    // Comes last, because the move leaves the settings unfit for further reading.
    Engine::Install<Device>(std::move(settings));
}

} // namespace Platform
