#pragma once

#include <string>

namespace Platform {

// What whoever starts the game can decide from outside it. No host has a default: nothing leaves the machine until
// a setting names one. An empty value means the built-in stand-in, or that the feature is not in use.
struct LaunchSettings {
    std::string DataFolder{};
    std::string ContentFolder{}; // not from the environment: the launcher knows where its content lies
    std::string Backend{};       // a folder or a base URL
    std::string ChatUrl{}, ChatToken{}, ChatModel{};
    std::string SpeechUrl{}, SpeechKey{}, SpeechVoice{};
    std::string SheetsUrl{};
    std::string RepositoryUrl{}, RepositoryToken{};
    std::string RawFilesUrl{};
    std::string UpdateUrl{};
    std::string AdsKey{};

    // DataFolder stays empty when the environment does not name one.
    static LaunchSettings FromEnvironment();
    // The player's own folder, under $XDG_DATA_HOME, or else under the home folder. Either counts only when absolute.
    static std::string DefaultDataFolder();
    // A line for each variable, for --help.
    static std::string Describe();
};

} // namespace Platform
