#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "data/device/DeviceData.h"

namespace Game {

// Finds out, once at start-up, whether this is one of the team's devices, and has the quality level chosen on the way.
class DeviceManager : public Singleton<DeviceManager> {
public:
    static constexpr const char* InternalDeviceType = "internal";

    // The device type and the quality level are known.
    static inline Event<> OnDeviceManagerReady;

    std::string CurrentDeviceType = "DeviceNotSet";

    // The type in the device's record, else "Production"; "Error" when analytics gave no instance id.
    Task<std::string> StartLoadingDeviceIDsAsync();

    // These two log a failure and give nothing.
    static Task<std::optional<std::string>> GetFirebaseInstanceIdAsync();
    static Task<std::optional<DeviceData>> ReadDeviceDataFromFirebase(std::string deviceId);

    // Registers this device as the team's, from the next launch on.
    static Task<> WriteDeviceDataAsync();
    static Task<> WriteDeviceDataToFirebase(std::string deviceId);
};

} // namespace Game
