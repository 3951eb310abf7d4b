#pragma once

#include "core/save/PlayerSaveContainer.h"

namespace Game {

// Owns the player's save: one preference entry of JSON. It is loaded before anybody can reach the service, so nothing
// here has to be waited for. Change the record in place, then call Save.
class SaveService : public Service {
public:
    static constexpr std::string_view SaveDataKey = "CindervalePlayerSaveRecordSlot01";

    // Never null once the service is attached. Notifies at each load, save and change of a balance.
    Observable<PlayerSaveContainer*> Data;

    PlayerSaveContainer& Record() { return _record; }
    bool IsInitialized() const { return Data.Value() != nullptr; }

    // An entry that does not parse is logged and kept aside, and the last good one is used.
    void Load();
    // The preference store takes it to disk within a second.
    void Save();

    void Preprocess() override { Load(); }

private:
    PlayerSaveContainer _record;
};

} // namespace Game
