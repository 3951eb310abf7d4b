#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/hosted/LaunchSettings.h"
#include "platform/scene/Engine.h"

namespace Platform {

// The machine that the game runs on, and the settings that it was started with.
class Device : public Module {
public:
    explicit Device(LaunchSettings launchSettings = {}) : settings(std::move(launchSettings)) {}

    static Device& Get() { return Engine::Get<Device>(); }
    static std::string ApplicationVersion();

    // 32 hexadecimal digits, drawn once and kept in the data folder. They say nothing about the machine.
    const std::string& UniqueId();
    const std::string& InstallationId();

    std::string Name() const;
    std::string Model() const;
    int ProcessorFrequency() const; // MHz; 0 when unknown

    // Shows an http or https address in the browser, as Url::BrowserAddress writes it. Any other is refused with an
    // error that says what is wrong with it. The launcher is started without a shell, and sees of the environment
    // only what leads it to the desktop, never a key.
    bool OpenUrl(const std::string& address);
    // As handed to the browser.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

    void OnFrame(FramePhase phase) override;

    LaunchSettings settings;
    // Only the launcher that has a window sets these.
    bool hasBrowser = false;
    std::string graphicsDeviceName = "None";
    int maxTextureSize = 0;

    int qualityLevel = 0;          // 0 is low, 2 high
    bool keepsScreenAwake = false; // else the system decides when the screen sleeps
    // For a run that must repeat: decides the ids that the data folder does not hold yet.
    std::optional<std::uint64_t> idSeed;

private:
    std::string _uniqueId, _installationId;
    std::vector<std::string> _openedUrls;
    std::vector<int> _browserProcesses;
};

} // namespace Platform
