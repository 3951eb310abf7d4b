/*
 * Fills the settings from environment variables, describes those variables for the help text and
 * works out the default data folder. One table drives both the reading and the help, so a variable
 * added there appears in both. The default folder is worked out separately and is not put into the
 * settings here.
 */
#include "platform/hosted/LaunchSettings.h"

#include <cstdlib>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

namespace Platform {
namespace {

// Ties a variable's name to the setting that it fills and to its help text.
struct Variable {
    const char* name;
    // A pointer to a member, which the loop in FromEnvironment applies to the settings that it is
    // filling.
    std::string LaunchSettings::*field;
    const char* meaning;
};

constexpr Variable Variables[] = {
    {"CINDERVALE_DATA_DIR", &LaunchSettings::DataFolder, "folder for saves (default $XDG_DATA_HOME/cindervale)"},
    {"CINDERVALE_BACKEND", &LaunchSettings::Backend, "folder or base URL of the back end (default: built in)"},
    {"CINDERVALE_CHAT_URL", &LaunchSettings::ChatUrl, "origin of a chat-completion service (default: scripted lines)"},
    {"CINDERVALE_CHAT_TOKEN", &LaunchSettings::ChatToken, "its key"},
    {"CINDERVALE_CHAT_MODEL", &LaunchSettings::ChatModel, "the model to ask"},
    {"CINDERVALE_SPEECH_URL", &LaunchSettings::SpeechUrl, "origin of a text-to-speech service (default: local voice)"},
    {"CINDERVALE_SPEECH_KEY", &LaunchSettings::SpeechKey, "its key"},
    {"CINDERVALE_SPEECH_VOICE", &LaunchSettings::SpeechVoice, "the voice to use"},
    {"CINDERVALE_UPDATE_URL", &LaunchSettings::UpdateUrl, "page that the update dialog opens"},
    {"CINDERVALE_ADS_KEY", &LaunchSettings::AdsKey, "key of the ad service (the built-in house card needs none)"},
    {"CINDERVALE_SHEETS_URL", &LaunchSettings::SheetsUrl, "origin of published balance spreadsheets"},
    {"CINDERVALE_REPOSITORY_URL", &LaunchSettings::RepositoryUrl,
     "origin of the level repository's contents interface"},
    {"CINDERVALE_REPOSITORY_TOKEN", &LaunchSettings::RepositoryToken, "its key"},
    {"CINDERVALE_RAW_FILES_URL", &LaunchSettings::RawFilesUrl, "origin of the level repository's raw files"},
};

// An unset variable and an empty one both read as empty text.
std::string Read(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

LaunchSettings LaunchSettings::FromEnvironment() {
    LaunchSettings settings;
    for (const Variable& variable : Variables)
        settings.*variable.field = Read(variable.name);
    return settings;
}

// A relative folder would move with the folder that the game is started from, and the save with it, so it counts as
// none.
std::string LaunchSettings::DefaultDataFolder() {
    // With /srv/d this gives /srv/d/cindervale; a value such as saves falls through to the home
    // folder.
    if (const std::string shared = Read("XDG_DATA_HOME"); shared.starts_with('/'))
        return shared + "/cindervale";
    std::string home = Read("HOME");
    if (!home.starts_with('/')) {
        // The user's account entry supplies the home folder when HOME is unset or relative.
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : "";
    }
    return home + "/.local/share/cindervale";
}

std::string LaunchSettings::Describe() {
    std::string lines;
    // Names are padded to 29 columns; the longest has 27 characters, so at least two spaces
    // precede each meaning.
    for (const Variable& variable : Variables)
        lines += fmt::format("  {:<29}{}\n", variable.name, variable.meaning);
    return lines;
}

} // namespace Platform
