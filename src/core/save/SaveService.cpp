#include "core/save/SaveService.h"

#include "platform/storage/Preferences.h"

namespace Game {

static_assert(SaveService::SaveDataKey.size() == 32);

void SaveService::Load() {
    _record = Preferences::Get().GetRecord<PlayerSaveContainer>(SaveDataKey).value_or(PlayerSaveContainer());
    if (IsInitialized())
        Data.Sync();
    else
        Data.Set(&_record);
}

void SaveService::Save() {
    Preferences::Get().SetString(SaveDataKey, ToJsonText(_record));
    Data.Sync();
}

} // namespace Game
