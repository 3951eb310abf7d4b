#pragma once

#include <string>

namespace Playtest {

// What a device's storage can do to the game's writes. The condition holds until another is set, across relaunches.
enum class DiskCondition {
    Fine,
    Full,     // no file of the process grows past a few bytes, but for the playtest's own (see OwnFileWrites)
    ReadOnly, // the data folder refuses writes, also to root: its playing thread gives up its privileges
};

void SetDisk(const std::string& dataFolder, DiskCondition condition);

// While it lives, a full disk holds back none of the playtest's own writes on the thread that set it full: its pictures
// and its standard output. They lie outside the data folder, and a check must not read a broken one.
class OwnFileWrites {
public:
    OwnFileWrites();
    OwnFileWrites(const OwnFileWrites&) = delete;
    OwnFileWrites& operator=(const OwnFileWrites&) = delete;
    ~OwnFileWrites();

private:
    bool _isCounted; // made on the thread that set the disk full
};

// Whether the process may pass the files' permissions, as root may. Without, even root acts as an ordinary user.
void SetPrivileges(bool hasThem);

} // namespace Playtest
