#include "platform/storage/Folder.h"

#include "platform/base/Console.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

constexpr std::size_t MaxNameLength = 128;

[[noreturn]] void Fail(std::string_view action, const std::string& path, std::string_view cause) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, cause));
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    Fail(action, path, std::generic_category().message(code));
}

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _id(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(_id);
    }

    bool IsOpen() const { return _id >= 0; }
    int Id() const { return _id; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(_id, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
        }
        return true;
    }

private:
    int _id;
};

// A link on the way to the folder that leads nowhere, which making the folder would report as "File exists".
std::optional<std::string> DanglingLinkOn(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::path way;
    for (const fs::path& step : folder) {
        way /= step;
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(way, error)))
            continue;
        if (fs::exists(way, error) || error)
            continue;
        const fs::path target = way.parent_path() / fs::read_symlink(way, error);
        return fmt::format("{} is a link to {}, which does not exist", way.string(),
                           target.lexically_normal().string());
    }
    return std::nullopt;
}

void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return;
    if (const std::optional<std::string> link = DanglingLinkOn(folder))
        throw FileError(fmt::format("Cannot make the folder {}: {}", folder.string(), *link));
    Fail("make the folder", folder, error.value());
}

std::string MakeParentOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    MakeFolder(parent);
    return parent;
}

// A file, a directory tree, or a link, which is not followed.
void RemoveAnything(const std::string& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        Fail("remove", path, error.value());
}

} // namespace

bool IsSafeName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ' ';
    };
    return !name.empty() && name.size() <= MaxNameLength && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

std::string Folder::PathOf(std::string_view name) const {
    if (!std::ranges::all_of(Split(name, '/'), IsSafeName))
        throw FileError(fmt::format("Refused the unsafe file name \"{}\"", name));
    return fmt::format("{}/{}", _root, name);
}

void Folder::Make() const {
    MakeFolder(_root);
}

bool Folder::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0;
}

std::string Folder::Read(std::string_view name, std::size_t mostBytes) const {
    auto bytes = ReadIfExists(name, mostBytes);
    if (!bytes)
        Fail("read", PathOf(name), ENOENT);
    return std::move(*bytes);
}

std::optional<std::string> Folder::ReadIfExists(std::string_view name, std::size_t mostBytes) const {
    const std::string path = PathOf(name);
    const Descriptor file(path, O_RDONLY); // not blocking, so that a pipe cannot hold the game up
    if (!file.IsOpen()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        Fail("read", path);
    }
    struct stat status {};
    if (fstat(file.Id(), &status) != 0)
        Fail("read", path);
    if (_names == Names::Own && S_ISDIR(status.st_mode))
        return std::nullopt;
    if (!S_ISREG(status.st_mode))
        Fail("read", path, "it is not a regular file");
    const auto tooLarge = [&] {
        Fail("read", path, fmt::format("it holds more than the {} bytes allowed", mostBytes));
    };
    if (static_cast<std::size_t>(status.st_size) > mostBytes)
        tooLarge();

    // The size may change while it is read, so the bound holds for the bytes themselves too.
    std::string bytes(std::min(static_cast<std::size_t>(status.st_size), mostBytes) + 1, '\0');
    std::size_t size = 0;
    while (true) {
        if (size == bytes.size()) {
            if (size > mostBytes)
                tooLarge();
            bytes.resize(std::min(2 * size, mostBytes + 1));
        }
        const ssize_t count = read(file.Id(), bytes.data() + size, bytes.size() - size);
        if (count < 0 && errno != EINTR)
            Fail("read", path);
        if (count == 0)
            break;
        size += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
    }
    bytes.resize(size);
    return bytes;
}

void Folder::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = PathOf(name);
    // Writers to one directory take turns, so two threads or two running games never share the temporary file, and
    // its name can be fixed: a killed game leaves no litter that the next write does not reuse.
    const Descriptor directory(MakeParentOf(path), O_RDONLY | O_DIRECTORY);
    flock(directory.Id(), LOCK_EX);

    // The temporary is the folder's own, so whatever stands in its way goes: the litter of a killed write, or worse.
    const std::string temporary = path + ".tmp";
    RemoveAnything(temporary);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen() || !file.WriteAll(bytes) || fsync(file.Id()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        Fail("write", temporary, cause);
    }
    if (struct stat status{}; _names == Names::Own && lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
        Console::LogWarning(fmt::format("Removed the directory {} that stood where the game keeps a file", path));
        try {
            RemoveAnything(path);
        } catch (const FileError&) {
            unlink(temporary.c_str());
            throw;
        }
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        unlink(temporary.c_str());
        Fail("replace", path, cause);
    }
    fsync(directory.Id());
}

std::size_t Folder::AppendLine(std::string_view name, std::string_view line) const {
    const std::string path = PathOf(name);
    MakeParentOf(path);
    const Descriptor file(path, O_RDWR | O_CREAT | O_APPEND);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Id(), &status) != 0)
        Fail("write", path);
    char last = '\n';
    if (status.st_size > 0 && pread(file.Id(), &last, 1, status.st_size - 1) != 1)
        Fail("read", path);
    const std::string whole = fmt::format("{}{}\n", last == '\n' ? "" : "\n", line);
    if (!file.WriteAll(whole)) {
        const int cause = errno;
        // Takes back the part that reached the disk. Should even that fail, the next line starts on a line of its own.
        [[maybe_unused]] const int ignored = ftruncate(file.Id(), status.st_size);
        Fail("write", path, cause);
    }
    return static_cast<std::size_t>(status.st_size) + whole.size();
}

void Folder::Rename(std::string_view from, std::string_view to) const {
    const std::string source = PathOf(from);
    const std::string target = PathOf(to);
    if (rename(source.c_str(), target.c_str()) != 0)
        Fail("rename", source);
}

void Folder::Remove(std::string_view name) const {
    RemoveAnything(PathOf(name));
}

} // namespace Platform
