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
// offer to resume the same run. It makes the folder and locks its file "cindervale.lock" for as long as the engine
// lasts. The system lets go of the lock when the process ends, however it ends, so a killed game leaves nothing in the
// way of the next one; the file itself stays, and is never removed.
//
// A folder that cannot be made, or a lock file that cannot be opened, is not locked: nothing reaches that disk, which
// the first write reports, so nothing can be undone there either.
class DataFolderLock : public Module {
public:
    static constexpr const char* FileName = "cindervale.lock";

    // Throws DataFolderInUse while another game, in this process or another, holds the folder.
    explicit DataFolderLock(const Folder& folder);
    ~DataFolderLock() override;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace Platform
