#pragma once

#include "core/save/PlayerSaveContainer.h"

namespace Game {

// Owns the player's save: one preference entry of JSON. It is loaded before anybody can reach the service, so nothing
// here has to be waited for. Change the record in place, then call Save.
class SaveService : public Service {
public:
    static constexpr std::string_view SaveDataKey = "CindervalePlayerSaveRecordSlot01";
    // A balance beyond this is a damaged save, not a career.
    static constexpr float MostCurrency = 1e9f;
    // Seconds. A best time beyond a day is as damaged as one below zero.
    static constexpr float LongestSurvival = 24 * 60 * 60;

    // Never null once the service is attached. Notifies at each load, save and change of a balance.
    Observable<PlayerSaveContainer*> Data;
    // Raised when the disk refuses a save: once for each save asked for, however often the store tries again. The
    // save stays pending, and reaches the disk with the first write that succeeds.
    Event<> OnNotSaved;

    PlayerSaveContainer& Record() { return _record; }
    bool IsInitialized() const { return Data.Value() != nullptr; }

    // A missing, null or empty entry gives a fresh record, unless the good copy holds a whole one. An entry that does
    // not parse, holds a value that does not read as its field or that is not JSON, lacks a field that every version
    // of the save has held, or holds an impossible balance or best time, is logged and kept aside, and the good copy's
    // is used where it is whole; where it is not, every field of the entry that reads, the default for each one that
    // does not, and the impossible values corrected.
    void Load();
    // The preference store takes it to disk within a second.
    void Save();
    // The same, but on the disk before it returns: for whatever settles value, such as a payment. False when the disk
    // refused it; the store tries again later.
    bool SaveNow();

    void Preprocess() override;

private:
    void OnFlushed(bool hasReachedTheDisk);

    PlayerSaveContainer _record;
    bool _isAwaitingTheDisk = false; // a save changed the record, and no write has been tried since
};

} // namespace Game
