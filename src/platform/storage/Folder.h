#pragma once

#include <cstddef>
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

// Whether a name from outside is one plain path segment, in a folder and in a URL alike: letters, digits, blanks,
// '_', '-' and '.', not starting with a dot, at most 128 bytes.
bool IsSafeName(std::string_view name);

// The files under one directory, named by relative paths such as "speech/line.mp3". A path with a segment that is not
// a safe name is refused, so nothing outside the directory can be reached. Failures throw FileError. A folder holds
// only its location: it can be copied to a worker thread and used there.
class Folder {
public:
    // Whether the folder's file names are the program's alone, as in its data folder: there a directory that stands
    // where a file belongs is nobody's, reads as no file, and gives way to the file's next write with a warning. In any
    // other folder it is a failure.
    enum class Names { Shared, Own };

    explicit Folder(std::string root, Names names = Names::Shared) : _root(std::move(root)), _names(names) {}

    const std::string& Root() const { return _root; }
    std::string PathOf(std::string_view name) const;

    // Bytes. Whatever a reader names no bound of its own for, such as a page of shipped art.
    static constexpr std::size_t MostBytes = 256 << 20;

    // Makes the directory, and those above it, unless it exists.
    void Make() const;

    bool Exists(std::string_view name) const;
    // Only a regular file of at most `mostBytes` is read; anything else, such as a huge file or a link to a device
    // that never ends, is refused before it is read, and a file that grows while it is read is cut off at the bound.
    // Each reader bounds its kind of file far beyond its own size, so memory stays bounded whatever lies in a folder.
    std::string Read(std::string_view name, std::size_t mostBytes = MostBytes) const;
    std::optional<std::string> ReadIfExists(std::string_view name, std::size_t mostBytes = MostBytes) const;

    // Replaces the file through a temporary one, "<name>.tmp", making directories as needed. Whatever happens, even a
    // power cut, the file holds either all of the old bytes or all of the new. Whatever is in the way of the temporary
    // is removed. Waits for the disk: not for every frame.
    void Write(std::string_view name, std::string_view bytes) const;

    // Adds one line and its line break, whole or not at all. When a crash cut the file's last line short, the new one
    // starts on a line of its own. For logs: does not wait for the disk. Gives the file's new size.
    std::size_t AppendLine(std::string_view name, std::string_view line) const;

    void Rename(std::string_view from, std::string_view to) const;
    void Remove(std::string_view name) const; // A file, or a directory tree. A missing one is no failure.

private:
    std::string _root;
    Names _names;
};

} // namespace Platform
