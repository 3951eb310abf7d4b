#include "platform/hosted/LaunchSettings.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace Platform {
namespace {

// Sets an environment variable, or removes it, for as long as it lives.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* was = std::getenv(name))
            _was = was;
        value ? setenv(name, value->c_str(), /*overwrite=*/1) : unsetenv(name);
    }
    ~Variable() { _was ? setenv(_name, _was->c_str(), /*overwrite=*/1) : unsetenv(_name); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* _name;
    std::optional<std::string> _was;
};

// A relative folder would move the save with the folder that the game is started from.
TEST(LaunchSettings, TheDataFolderIgnoresARelativeHomeAsARelativeDataHome) {
    const std::string own = getpwuid(getuid())->pw_dir;
    const struct {
        std::optional<std::string> dataHome, home;
        std::string folder;
    } cases[] = {
        {"/data", "/home/player", "/data/cindervale"},
        {"share", "/home/player", "/home/player/.local/share/cindervale"},
        {std::nullopt, "/home/player", "/home/player/.local/share/cindervale"},
        {std::nullopt, "player", own + "/.local/share/cindervale"},
        {"share", ".", own + "/.local/share/cindervale"},
        {std::nullopt, "", own + "/.local/share/cindervale"},
        {std::nullopt, std::nullopt, own + "/.local/share/cindervale"},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        const Variable dataHomeVariable("XDG_DATA_HOME", dataHome), homeVariable("HOME", home);
        EXPECT_EQ(LaunchSettings::DefaultDataFolder(), folder)
            << dataHome.value_or("(none)") << ", " << home.value_or("(none)");
    }
}

} // namespace
} // namespace Platform
