#include "platform/storage/Folder.h"

#include "platform/base/Console.h"
#include "platform/base/Text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace Platform {
namespace {

constexpr std::size_t MaxNameLength = 128;
// As many links as the system itself follows on one path.
constexpr int MostLinks = 40;

[[noreturn]] void Fail(std::string_view action, const std::string& path, std::string_view cause) {
    throw FileError(fmt::format("Cannot {} {}: {}", action, path, cause));
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    Fail(action, path, std::generic_category().message(code));
}

// Not inherited by the programs that the game starts, and not blocking, so that a pipe cannot hold the game up.
int OpenAt(int directory, const std::string& name, int flags) {
    return openat(directory, name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
}

class Handle {
public:
    explicit Handle(int id = -1, bool isOwned = true) : _id(id), _isOwned(isOwned) {}
    Handle(Handle&& other) noexcept : _id(std::exchange(other._id, -1)), _isOwned(other._isOwned) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(_id, other._id);
        std::swap(_isOwned, other._isOwned);
        return *this;
    }
    ~Handle() {
        if (IsOpen() && _isOwned)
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
    bool _isOwned;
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

// A file, a directory tree, or a link, which is not followed.
void RemoveAt(int directory, const std::string& name, const std::string& path) {
    if (unlinkat(directory, name.c_str(), 0) == 0 || errno == ENOENT)
        return;
    if (errno != EISDIR && errno != EPERM)
        Fail("remove", path);
    std::vector<std::string> inside;
    const Handle tree(OpenAt(directory, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW));
    DIR* const entries = tree.IsOpen() ? fdopendir(dup(tree.Id())) : nullptr;
    if (!entries)
        Fail("remove", path);
    while (const dirent* entry = readdir(entries))
        if (const std::string_view found = entry->d_name; found != "." && found != "..")
            inside.emplace_back(found);
    closedir(entries);
    for (const std::string& each : inside)
        RemoveAt(tree.Id(), each, path + "/" + each);
    if (unlinkat(directory, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT)
        Fail("remove", path);
}

// Where a file of the folder lies: the directory that holds it, and its name there.
struct Place {
    Handle directory;
    std::string name;
    std::string path; // for messages

    // Follows a link at the name to the file that it leads to, which may lie outside the folder, such as a save kept in
    // a synced folder, and says whether it did. A link that leads to no regular file, such as one to a device or to
    // nowhere, is the one replaced, as any other stranger where the file belongs.
    bool FollowLinks() {
        Handle way(directory.Id(), /*isOwned=*/false);
        std::string at = name, shown = path;
        for (int links = 0; links < MostLinks; ++links) {
            struct stat status {};
            if (fstatat(way.Id(), at.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
                return false;
            if (S_ISREG(status.st_mode)) {
                if (links > 0)
                    *this = {std::move(way), std::move(at), std::move(shown)};
                return links > 0;
            }
            std::string target(PATH_MAX, '\0');
            const ssize_t size = readlinkat(way.Id(), at.c_str(), target.data(), target.size());
            if (!S_ISLNK(status.st_mode) || size <= 0)
                return false;
            target.resize(static_cast<std::size_t>(size));
            const std::filesystem::path leads(target);
            Handle next(
                OpenAt(way.Id(), leads.has_parent_path() ? leads.parent_path().string() : ".", O_RDONLY | O_DIRECTORY));
            if (!next.IsOpen() || !leads.has_filename())
                return false;
            shown = (leads.is_absolute() ? leads : std::filesystem::path(shown).parent_path() / leads).string();
            way = std::move(next);
            at = leads.filename();
        }
        return false;
    }
};

// The name's directory inside the folder, made as needed.
Place PlaceIn(int folder, std::string_view name, const std::string& path) {
    Place place{Handle(folder, /*isOwned=*/false), "", path};
    const std::vector<std::string> steps = Split(name, '/');
    std::string way;
    for (std::size_t step = 0; step + 1 < steps.size(); ++step) {
        way += "/" + steps[step];
        if (mkdirat(place.directory.Id(), steps[step].c_str(), 0755) != 0 && errno != EEXIST)
            Fail("make the folder", path.substr(0, path.size() - name.size()) + way.substr(1));
        Handle next(OpenAt(place.directory.Id(), steps[step], O_RDONLY | O_DIRECTORY));
        if (!next.IsOpen())
            Fail("make the folder", path.substr(0, path.size() - name.size()) + way.substr(1));
        place.directory = std::move(next);
    }
    place.name = steps.back();
    return place;
}

constexpr off_t Page = 4096;

// Room for a version that grows by half, in whole pages, since a disk hands out no less.
constexpr off_t VersionRoomFor(std::size_t bytes) {
    return (static_cast<off_t>(bytes + bytes / 2) / Page + 1) * Page;
}

// The room kept for a file's next version holds that version and the room to keep after it. Most versions are paid for
// by the one that they replace, whose blocks are given back; but a first one, such as a new run's first snapshot, has
// none to replace, and leaves the next room out of this one alone.
constexpr off_t RoomFor(std::size_t bytes) {
    return 2 * VersionRoomFor(bytes);
}

// A writer holds a temporary for as long as one write takes, which a loaded disk does well within this. One held
// longer is stuck, as in a copy of the game that hangs on a shared folder: the write then fails as on a full disk, and
// the next save tries again.
constexpr auto MostWaitForTheTemporary = std::chrono::seconds(5);
constexpr auto LockRetryEvery = std::chrono::milliseconds(5);

// The temporary of a file's next version, taken in turn: a writer that finds it taken waits for it, so two threads or
// two running games never share it, and its name can be fixed. A killed game leaves no litter that the next write does
// not reuse, and a temporary kept as room is written into.
Handle TakeTemporary(const Place& place, const std::string& temporary) {
    const std::string path = place.path + ".tmp";
    // Other writers may beat it to the temporary again and again, but not for ever.
    constexpr int MostTries = 1000;
    const auto giveUp = std::chrono::steady_clock::now() + MostWaitForTheTemporary;
    for (int tries = 0;; ++tries) {
        if (tries == MostTries)
            Fail("write", path, EBUSY);
        struct stat found {};
        const bool isRoom = fstatat(place.directory.Id(), temporary.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                            S_ISREG(found.st_mode) && found.st_nlink == 1;
        // The temporary is the folder's own, so whatever else stands in its way goes: a link, a pipe, or worse.
        if (!isRoom)
            RemoveAt(place.directory.Id(), temporary, path);
        // Opened from its start: the new version is written over whatever the room held.
        Handle file(OpenAt(place.directory.Id(), temporary, O_WRONLY | O_NOFOLLOW | (isRoom ? 0 : O_CREAT | O_EXCL)));
        if (!file.IsOpen()) {
            const bool isBeaten = isRoom ? errno == ENOENT || errno == ELOOP : errno == EEXIST;
            if (isBeaten)
                continue; // another writer came between
            Fail("write", path);
        }
        while (flock(file.Id(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                Fail("write", path);
            if (std::chrono::steady_clock::now() >= giveUp)
                Fail("write", path,
                     fmt::format("another writer has held it for {} s", MostWaitForTheTemporary.count()));
            std::this_thread::sleep_for(LockRetryEvery);
        }
        // The writer before may have made this one the file meanwhile.
        struct stat taken {};
        struct stat there {};
        if (fstat(file.Id(), &taken) == 0 &&
            fstatat(place.directory.Id(), temporary.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            taken.st_ino == there.st_ino && taken.st_dev == there.st_dev)
            return file;
    }
}

// Takes room on the disk for the file's next version, unless another writer already took the temporary. A disk too full
// for all of it may still hold what the old version freed: as much as is had of it is kept. Where not even a version
// of this size fits, the next write tries its luck, and says so if it fails.
void KeepRoom(const Place& place, const std::string& temporary, std::size_t bytes) {
    const Handle room(OpenAt(place.directory.Id(), temporary, O_WRONLY | O_NOFOLLOW | O_CREAT | O_EXCL));
    if (!room.IsOpen())
        return;
    for (const off_t size : {RoomFor(bytes), VersionRoomFor(bytes), static_cast<off_t>(bytes)})
        if (size > 0 && posix_fallocate(room.Id(), 0, size) == 0)
            return;
    unlinkat(place.directory.Id(), temporary.c_str(), 0); // an empty room keeps nothing
}

} // namespace

class Folder::Directory {
public:
    explicit Directory(const std::string& root) {
        try {
            MakeFolder(root);
        } catch (const FileError& error) {
            _failure = error.what();
            return;
        }
        _id = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_id < 0)
            _failure = fmt::format("Cannot open the folder {}: {}", root, std::generic_category().message(errno));
    }
    Directory(const Directory&) = delete;
    Directory& operator=(const Directory&) = delete;
    ~Directory() {
        if (_id >= 0)
            close(_id);
    }

    int Id() const { return _id; }
    const std::string& Failure() const { return _failure; }

private:
    int _id = -1;
    std::string _failure;
};

// The directory that names are relative to during one operation; none where there is no directory to read.
class Folder::Base : public Handle {
public:
    using Handle::Handle;
};

bool IsSafeName(std::string_view name) {
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ' ';
    };
    return !name.empty() && name.size() <= MaxNameLength && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

Folder Folder::Open(std::string root, Names names) {
    Folder folder(std::move(root), names);
    folder._held = std::make_shared<const Directory>(folder._root);
    return folder;
}

std::string Folder::PathOf(std::string_view name) const {
    if (!std::ranges::all_of(Split(name, '/'), IsSafeName))
        throw FileError(fmt::format("Refused the unsafe file name \"{}\"", name));
    return fmt::format("{}/{}", _root, name);
}

int Folder::Descriptor() const {
    return _held ? _held->Id() : -1;
}

std::optional<std::string> Folder::Unreachable() const {
    if (_held && _held->Id() < 0)
        return _held->Failure();
    return std::nullopt;
}

Folder::Base Folder::Find(bool isMade) const {
    if (_held) {
        if (_held->Id() < 0 && isMade)
            throw FileError(
                fmt::format("At launch: {}. Nothing is written there until the game starts again", _held->Failure()));
        return Base(_held->Id(), /*isOwned=*/false);
    }
    if (isMade)
        MakeFolder(_root);
    Base directory(open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.IsOpen() && (isMade || (errno != ENOENT && errno != ENOTDIR)))
        Fail("open the folder", _root);
    return directory;
}

void Folder::Make() const {
    Find(/*isMade=*/true);
}

bool Folder::Exists(std::string_view name) const {
    PathOf(name); // refuses an unsafe name
    const Base base = Find(/*isMade=*/false);
    return base.IsOpen() && faccessat(base.Id(), std::string(name).c_str(), F_OK, 0) == 0;
}

std::string Folder::Read(std::string_view name, std::size_t mostBytes) const {
    auto bytes = ReadIfExists(name, mostBytes);
    if (!bytes)
        Fail("read", PathOf(name), ENOENT);
    return std::move(*bytes);
}

std::optional<std::string> Folder::ReadIfExists(std::string_view name, std::size_t mostBytes) const {
    const std::string path = PathOf(name);
    const Base base = Find(/*isMade=*/false);
    if (!base.IsOpen())
        return std::nullopt;
    const Handle file(OpenAt(base.Id(), std::string(name), O_RDONLY));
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
        throw FileRefused(fmt::format("Cannot read {}: it is not a regular file", path));
    const auto tooLarge = [&] {
        throw FileRefused(fmt::format("Cannot read {}: it holds more than the {} bytes allowed", path, mostBytes));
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

void Folder::Write(std::string_view name, std::string_view bytes, Room room) const {
    const Base base = Find(/*isMade=*/true);
    Place place = PlaceIn(base.Id(), name, PathOf(name));
    // Where a link leads, such as into a synced folder, the game keeps nothing beside the file.
    if (place.FollowLinks())
        room = Room::None;
    const std::string temporary = place.name + ".tmp";
    const Handle file = TakeTemporary(place, temporary);
    struct stat kept {};
    fstat(file.Id(), &kept);
    // The room that the temporary held stays reserved as it was, on the disk; a temporary that held none, or that keeps
    // none, goes.
    const auto failAndKeepRoom = [&](std::string_view action, const std::string& path) {
        const int cause = errno;
        if (room == Room::None || kept.st_size == 0)
            unlinkat(place.directory.Id(), temporary.c_str(), 0);
        else if (ftruncate(file.Id(), kept.st_size) == 0)
            posix_fallocate(file.Id(), 0, kept.st_size); // what the version gave back before its rename
        Fail(action, path, cause);
    };
    if (!file.WriteAll(bytes) || ftruncate(file.Id(), static_cast<off_t>(bytes.size())) != 0 || fsync(file.Id()) != 0)
        failAndKeepRoom("write", place.path + ".tmp");
    struct stat status {};
    if (_names == Names::Own && fstatat(place.directory.Id(), place.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISDIR(status.st_mode)) {
        Console::LogWarning(fmt::format("Removed the directory {} that stood where the game keeps a file", place.path));
        RemoveAt(place.directory.Id(), place.name, place.path);
    }
    if (renameat(place.directory.Id(), temporary.c_str(), place.directory.Id(), place.name.c_str()) != 0)
        failAndKeepRoom("replace", place.path);
    fsync(place.directory.Id());
    if (room == Room::KeptForNext)
        KeepRoom(place, temporary, bytes.size());
}

std::size_t Folder::AppendLine(std::string_view name, std::string_view line) const {
    const Base base = Find(/*isMade=*/true);
    const Place place = PlaceIn(base.Id(), name, PathOf(name));
    const Handle file(OpenAt(place.directory.Id(), place.name, O_RDWR | O_CREAT | O_APPEND));
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Id(), &status) != 0)
        Fail("write", place.path);
    char last = '\n';
    if (status.st_size > 0 && pread(file.Id(), &last, 1, status.st_size - 1) != 1)
        Fail("read", place.path);
    const std::string whole = fmt::format("{}{}\n", last == '\n' ? "" : "\n", line);
    if (!file.WriteAll(whole)) {
        const int cause = errno;
        // Takes back the part that reached the disk. Should even that fail, the next line starts on a line of its own.
        [[maybe_unused]] const int ignored = ftruncate(file.Id(), status.st_size);
        Fail("write", place.path, cause);
    }
    return static_cast<std::size_t>(status.st_size) + whole.size();
}

void Folder::Rename(std::string_view from, std::string_view to) const {
    const std::string source = PathOf(from);
    PathOf(to); // refuses an unsafe name
    const Base base = Find(/*isMade=*/true);
    if (renameat(base.Id(), std::string(from).c_str(), base.Id(), std::string(to).c_str()) != 0)
        Fail("rename", source);
}

void Folder::Remove(std::string_view name, Room room) const {
    const std::string path = PathOf(name);
    const Base base = Find(/*isMade=*/false);
    if (!base.IsOpen())
        return;
    struct stat status {};
    if (room == Room::None || name.find('/') != name.npos ||
        fstatat(base.Id(), std::string(name).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return RemoveAt(base.Id(), std::string(name), path);
    const Place place{Handle(base.Id(), /*isOwned=*/false), std::string(name), path};
    const std::string temporary = place.name + ".tmp";
    Handle kept;
    try {
        kept = TakeTemporary(place, temporary);
    } catch (const FileError&) {
        // The file goes all the same, only its blocks are not kept.
    }
    RemoveAt(base.Id(), place.name, path);
    struct stat roomStatus {};
    if (!kept.IsOpen() || fstat(kept.Id(), &roomStatus) != 0)
        return;
    if (posix_fallocate(kept.Id(), 0, roomStatus.st_size + (status.st_size / Page + 1) * Page) != 0 &&
        roomStatus.st_size == 0)
        unlinkat(base.Id(), temporary.c_str(), 0); // an empty room keeps nothing
}

} // namespace Platform
