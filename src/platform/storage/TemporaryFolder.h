#pragma once

#include "platform/storage/Folder.h"

#include <cstdlib>
#include <filesystem>

namespace Platform {

// A new empty directory that is removed, with all it holds, when the object goes.
class TemporaryFolder : public Folder {
public:
    TemporaryFolder() : Folder(MakeDirectory()) {}
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Root(), ignored);
    }

private:
    static std::string MakeDirectory() {
        std::string path = std::filesystem::temp_directory_path() / "cindervale-XXXXXX";
        if (!mkdtemp(path.data()))
            throw FileError("Cannot make " + path);
        return path;
    }
};

} // namespace Platform
