#pragma once

#include <string>

namespace Playtest {

// What a device's storage can do to the game's writes. The condition holds until another is set, across relaunches.
enum class DiskCondition {
    Fine,
    Full,     // no file of the process grows past a few bytes, the console's own when it goes to a file too
    ReadOnly, // the data folder refuses writes, also to root: its playing thread gives up its privileges
};

void SetDisk(const std::string& dataFolder, DiskCondition condition);

// Whether the process may pass the files' permissions, as root may. Without, even root acts as an ordinary user.
void SetPrivileges(bool hasThem);

} // namespace Playtest
