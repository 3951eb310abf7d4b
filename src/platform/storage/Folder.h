#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// A file operation that failed. The message names the path and the cause.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that is turned away for what it is, such as one too large or no regular file, and not for a read that failed
// this time.
class FileRefused : public FileError {
public:
    using FileError::FileError;
};

// Whether a name from outside is one plain path segment, in a folder and in a URL alike: letters, digits, blanks,
// '_', '-' and '.', not starting with a dot, at most 128 bytes.
bool IsSafeName(std::string_view name);

// The files under one directory, named by relative paths such as "speech/line.mp3". A path with a segment that is not
// a safe name is refused, so nothing outside the directory can be reached. Failures throw FileError. A folder can be
// copied to a worker thread and used there.
//
// A folder made from a path finds the directory at that path at each operation. An opened one works in the directory
// that it found when it was opened, and in no other, until its last copy goes: whatever is mounted or linked over its
// path later is never read or written.
class Folder {
public:
    // Whether the folder's file names are the program's alone, as in its data folder: there a directory that stands
    // where a file belongs is nobody's, reads as no file, and gives way to the file's next write with a warning. In any
    // other folder it is a failure.
    enum class Names { Shared, Own };

    explicit Folder(std::string root, Names names = Names::Shared) : _root(std::move(root)), _names(names) {}

    // Makes the directory, and those above it, unless it exists, and holds it open. One that can be neither made nor
    // opened is held as none: it reads as empty, and every write to it fails with the cause, for as long as it is held.
    static Folder Open(std::string root, Names names = Names::Shared);

    const std::string& Root() const { return _root; }
    std::string PathOf(std::string_view name) const;

    // The directory held since Open, for the system's calls that take one, such as a lock; -1 when none is held.
    int Descriptor() const;
    // Why an opened folder holds no directory.
    std::optional<std::string> Unreachable() const;

    // Bytes. Whatever a reader names no bound of its own for, such as a page of shipped art.
    static constexpr std::size_t MostBytes = 256 << 20;

    // Makes the directory, and those above it, unless it exists.
    void Make() const;

    bool Exists(std::string_view name) const;
    // Only a regular file of at most `mostBytes` is read; anything else, such as a huge file, a file that grows past
    // the bound while it is read, or a link to a device that never ends, is refused with FileRefused. Each reader
    // bounds its kind of file far beyond its own size, so memory stays bounded whatever lies in a folder.
    std::string Read(std::string_view name, std::size_t mostBytes = MostBytes) const;
    std::optional<std::string> ReadIfExists(std::string_view name, std::size_t mostBytes = MostBytes) const;

    // Whether a file that is written is written again: the room for its next version is then kept on the disk
    // beforehand, so that a disk that fills meanwhile refuses only a version that outgrows that room. The room holds
    // that version and the room to keep after it, so a first version, which frees no older one, keeps room too.
    enum class Room { KeptForNext, None };

    // Replaces the file through a temporary one, "<name>.tmp", making directories as needed. Whatever happens, even a
    // power cut, the file holds either all of the old bytes or all of the new. The temporary is the room kept for the
    // next version, which a failed write leaves reserved as it found it; whatever else is in its way is removed, and
    // a temporary that keeps no room is gone after the write, whether or not it succeeded. A file that is a link to a
    // regular file, say in a synced folder, is written there, and stays a link; no room is kept there. Any other link
    // is replaced. Waits for the disk: not for every frame. Another writer of the same file is waited for a few
    // seconds at most; past that, the write fails.
    void Write(std::string_view name, std::string_view bytes, Room room = Room::KeptForNext) const;

    // Adds one line and its line break, whole or not at all. When a crash cut the file's last line short, the new one
    // starts on a line of its own. For logs: does not wait for the disk. Gives the file's new size.
    std::size_t AppendLine(std::string_view name, std::string_view line) const;

    void Rename(std::string_view from, std::string_view to) const;
    // A file, or a directory tree. A missing one is no failure. A file that keeps room for its next version hands its
    // blocks to that room as it goes, so that a first version written later, such as a new run's first snapshot, still
    // leaves room after it on a disk that filled up meanwhile.
    void Remove(std::string_view name, Room room = Room::None) const;

private:
    class Directory;
    class Base;

    Base Find(bool isMade) const;

    std::string _root;
    Names _names;
    std::shared_ptr<const Directory> _held; // only in an opened folder
};

} // namespace Platform
