#pragma once

#include <string>

#include "core/Prelude.h"

namespace Game {

// What testers can read, tune and trigger in the options window. It lasts as long as the application.
class DebugOptions : public Service {
public:
    // A value that logs whatever is written to it.
    template <class T>
    class Option {
    public:
        Option(const char* name, T value) : _name(name), _value(std::move(value)) {}

        const char* Name() const { return _name; }
        const T& Value() const { return _value; }
        void Set(T value) {
            _value = std::move(value);
            LogChange(_name, fmt::format("{}", _value));
            OnSet.Invoke(_value);
        }

        Event<const T&> OnSet;

    private:
        const char* _name;
        T _value;
    };

    static constexpr const char* Unset = "Test String Value";

    // Whether the HUD has its debug row.
    Option<bool> ShowDebugButton{"ShowDebugButton", false};

    // Filled in during start-up, and only shown.
    Option<std::string> GameDBName{"GameDBName", Unset};
    Option<std::string> DeviceID{"DeviceID", Unset};
    Option<std::string> DeviceMode{"DeviceMode", Unset};
    Option<std::string> GameEnvMode{"GameEnvMode", Unset};
    Option<std::string> RemoteConfig{"RemoteConfig", Unset};
    Option<std::string> QualityLevel{"QualityLevel", Unset};

    // The enemy manager and the effect manager follow these from frame to frame.
    Option<int> EnemyMovementInterval{"EnemyMovementInterval", 4};
    Option<int> VFXLevel{"VFXLevel", 4};

    void Give1k2k();
    void RegisterDeviceAsDev();
    // These two do nothing outside a run.
    void DamagePlayer50();
    void DamageAICO50();

    void Preprocess() override;

private:
    static void LogChange(std::string_view name, std::string_view value);
};

} // namespace Game
