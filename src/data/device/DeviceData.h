#pragma once

#include <string>
#include <vector>

#include "platform/storage/JsonFields.h"

namespace Game {

// A team device's record in the back end's registry.
struct DeviceData {
    std::string deviceId{};
    std::string deviceType{};
    std::string deviceName{};
    std::string deviceModel{};
    std::string gpuModel{};
    std::string timestamp{}; // of the registration, in local time

    JSON_FIELDS(deviceId, deviceType, deviceName, deviceModel, gpuModel, timestamp)
};

// The shapes of hand-kept device lists.
struct DeviceConfig {
    struct Device {
        std::string id{}, description{};
        JSON_FIELDS(id, description)
    };

    std::vector<Device> teamDeviceIds{};

    JSON_FIELDS(teamDeviceIds)
};

struct DeviceIdDescription {
    std::string deviceId{}, description{};

    JSON_FIELDS(deviceId, description)
};

} // namespace Game
