#pragma once

#include "platform/base/Console.h"
#include "platform/storage/Folder.h"
#include "platform/storage/Json.h"

// The two places where the program keeps files. The launcher says where they are, before anything asks.
namespace Platform::Files {

// Makes the data folder unless it exists, and opens it.
void Locate(std::string dataFolder, std::string contentFolder);

// The player's own: saves, caches and journals. The directory found at its path when it was located, and no other.
const Folder& Data();
// What ships with the game; never written. Until it is located, the folder "content" beside the program.
const Folder& Content();

// Reads a shipped record, such as "config/camera.json". A key that names no field counts as a mistake. Throws
// FileError or JsonError, whose one line names the file and the place in it.
template <class T>
T LoadContent(std::string_view name) {
    const std::string text = Content().Read(name);
    try {
        return FromJsonText<T>(text, UnknownKeys::Refuse);
    } catch (const JsonError& error) {
        throw JsonError("Cannot read " + Content().PathOf(name) + ": " + error.what());
    }
}

// The same, but logs the error and gives nothing.
template <class T>
std::optional<T> TryLoadContent(std::string_view name) {
    try {
        return LoadContent<T>(name);
    } catch (const std::runtime_error& error) {
        Console::LogError(error.what());
        return std::nullopt;
    }
}

} // namespace Platform::Files
