#pragma once

#include <array>

#include "platform/base/Enum.h"
#include "platform/scene/Module.h"

namespace Platform {

NAMED_ENUM(HapticPreset, Success, Failure, LightImpact, MediumImpact);

// The device's vibration motor. This built-in one stands in for a device that has none: it only counts what it was
// asked for. A launcher with a motor installs a subclass.
class Haptics : public Module {
public:
    virtual void Play(HapticPreset preset) { ++_playCounts[static_cast<size_t>(preset)]; }

    int PlayCount(HapticPreset preset) const { return _playCounts[static_cast<size_t>(preset)]; }

private:
    std::array<int, static_cast<size_t>(HapticPreset::MediumImpact) + 1> _playCounts{};
};

} // namespace Platform
