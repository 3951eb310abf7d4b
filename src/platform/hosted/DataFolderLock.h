#pragma once

#include "platform/scene/Module.h"
#include "platform/storage/Folder.h"

namespace Platform {

// Another running game holds the data folder. Nothing in it has been read or changed.
class DataFolderInUse : public FileError {
public:
    explicit DataFolderInUse(std::string folder);
    const std::string& Folder() const { return _folder; }

private:
    std::string _folder;
};

// Keeps a data folder to one running game: two would each save over what the other earned or bought, and both would
// offer to resume the same run. It locks the directory that the opened folder holds, for as long as the engine lasts,
// so no file that anyone removes or changes meanwhile lets a second game in. The system lets go of the lock when the
// process ends, however it ends, so a killed game leaves nothing in the way of the next one. The file
// "cindervale.lock" is locked too, where it can be, for the versions of the game that lock only that.
//
// A folder that could not be opened is not locked: nothing reaches that disk in this launch, which it says. A folder
// that the system cannot lock is used unlocked, with a warning.
class DataFolderLock : public Module {
public:
    static constexpr const char* FileName = "cindervale.lock";

    // Throws DataFolderInUse while another game, in this process or another, holds the folder.
    explicit DataFolderLock(const Folder& folder);
    ~DataFolderLock() override;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    void Release();

    Folder _folder;
    bool _isLocked = false;
    int _file = -1;
};

} // namespace Platform
