/*
 * Keeps the device's two ids, reads hardware and system facts from Linux's /sys files and uname,
 * and opens web addresses through a child process. An id is read or drawn when first asked for and
 * then held in memory, so later calls touch no disk. OpenUrl notes each accepted address and
 * starts the launcher without waiting for it. OnFrame then collects the launchers that have ended.
 */
#include "platform/hosted/Device.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <random>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/Text.h"
#include "platform/net/Md5.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonDocument.h"

namespace Platform {
namespace {

constexpr std::size_t IdLength = 32;
// Bytes: whatever is longer is no id.
constexpr std::size_t MostIdFileBytes = 4096;

// Where the data folder cannot be written, or the file cannot be read this time, the id lasts for this launch only.
std::string ReadOrDrawId(std::string_view file, std::optional<std::uint64_t> seed) {
    // Never from the engine's generator, or a first launch would play differently from a later one.
    std::random_device source;
    // With a seed, the same file name and seed give the same id again, and the file name in the
    // hashed text keeps the two ids apart.
    const std::string drawn = Md5(seed ? fmt::format("{} {}", file, *seed)
                                       : fmt::format("{} {} {} {}", source(), source(), source(), source()));
    std::string kept;
    try {
        // A missing file reads as empty text, which fails the length check below and so leads to a
        // new id. Trimming drops the newline that the write adds.
        kept = Trim(Files::Data().ReadIfExists(file, MostIdFileBytes).value_or(""));
    } catch (const FileRefused& error) {
        Console::LogWarning(error.what()); // and the new id takes its place
    } catch (const FileError& error) {
        // Returning before the write leaves the file as it is, so a later launch that can read it
        // gets the old id back.
        Console::LogWarning(fmt::format("{}. This launch goes by an id of its own", error.what()));
        return drawn;
    }
    // An id of 31 characters, or one with a capital A, does not pass and is replaced.
    if (kept.size() == IdLength && kept.find_first_not_of("0123456789abcdef") == std::string::npos)
        return kept;
    try {
        Files::Data().Write(file, drawn + '\n', Folder::Room::None); // written once
    } catch (const FileError& error) {
        Console::LogWarning(error.what());
    }
    return drawn;
}

std::string FirstLineOf(const char* path) {
    std::string line;
    // A file that cannot be opened leaves the line empty, which the callers treat as unknown.
    std::getline(std::ifstream(path), line);
    return line;
}

utsname System() {
    // Zeroed first, so that the fields read as empty strings if uname fails.
    utsname system{};
    uname(&system);
    return system;
}

// What a browser launcher needs to find the desktop, and nothing else: the game's own settings hold keys.
bool ReachesTheBrowser(std::string_view variable) {
    constexpr std::string_view Names[] = {"PATH",
                                          "HOME",
                                          "USER",
                                          "LOGNAME",
                                          "LANG",
                                          "LANGUAGE",
                                          "TZ",
                                          "TMPDIR",
                                          "DISPLAY",
                                          "XAUTHORITY",
                                          "WAYLAND_DISPLAY",
                                          "DBUS_SESSION_BUS_ADDRESS",
                                          "BROWSER",
                                          "DESKTOP_SESSION",
                                          "KDE_FULL_SESSION",
                                          "KDE_SESSION_VERSION",
                                          "GNOME_DESKTOP_SESSION_ID"};
    // LANG=en gives LANG, which must match a name in full; only the XDG_ and LC_ families match by
    // prefix.
    const std::string_view name = variable.substr(0, variable.find('='));
    return name.starts_with("XDG_") || name.starts_with("LC_") || std::ranges::find(Names, name) != std::end(Names);
}

} // namespace

std::string Device::ApplicationVersion() {
    return CINDERVALE_VERSION;
}

const std::string& Device::UniqueId() {
    // The seed counts only until the first call; setting it later changes nothing.
    if (_uniqueId.empty())
        _uniqueId = ReadOrDrawId("device-id", idSeed);
    return _uniqueId;
}

const std::string& Device::InstallationId() {
    if (_installationId.empty())
        _installationId = ReadOrDrawId("installation-id", idSeed);
    return _installationId;
}

std::string Device::Name() const {
    return System().nodename;
}

std::string Device::Model() const {
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    return product.empty() ? fmt::format("{} {}", System().sysname, System().machine) : product;
}

int Device::ProcessorFrequency() const {
    // The kernel gives kHz, so 3600000 becomes 3600; a missing or unreadable value stays 0.
    return ParseInt(FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")).value_or(0) / 1000;
}

bool Device::OpenUrl(const std::string& address) {
    std::string url;
    try {
        url = Url::BrowserAddress(address);
    } catch (const std::invalid_argument& error) {
        // Quoted as JSON, so that a line break in the address cannot split the log entry, and cut
        // to 200 characters.
        Console::LogError(fmt::format("Refused to open {:.200}: {}", Json(address).Dump(), error.what()));
        return false;
    }
    // Noted before the browser check, so the list also holds addresses that no browser was started
    // for.
    _openedUrls.push_back(url);
    if (!hasBrowser)
        return true;

    // The argument array needs writable characters, hence these local copies, which must outlive
    // the spawn call.
    std::string program = "xdg-open", argument = url;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
        if (ReachesTheBrowser(*variable))
            environment.push_back(*variable);
    environment.push_back(nullptr);
    pid_t process = 0;
    // The error comes back as the result, not through errno.
    if (const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environment.data())) {
        Console::LogError(
            fmt::format("Cannot open {} with {}: {}", url, program, std::generic_category().message(error)));
        return false;
    }
    // Kept for OnFrame to wait on; an ended child would otherwise stay a zombie while the game
    // runs.
    _browserProcesses.push_back(process);
    return true;
}

void Device::OnFrame(FramePhase phase) {
    // WNOHANG keeps the frame from blocking. A result of 0 means still running and stays listed;
    // an ended process or an error drops out.
    if (phase == FramePhase::Input)
        std::erase_if(_browserProcesses, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

} // namespace Platform
