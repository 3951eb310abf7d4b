/*
 * Builds the save of a returning player and writes it into the preference store of a data folder,
 * under the save service's own key, together with the marks of two tutorials. Stage names and
 * spire tracks are read from the game's content, so the save follows them when they change.
 */
#include "playtest/Career.h"

#include "core/save/SaveService.h"
#include "flow/meta/SaveEntries.h"
#include "flow/meta/SpireData.h"
#include "flow/meta/TutorialService.h"
#include "flow/meta/Unlocks.h"
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/PreferenceStore.h"

namespace Playtest {
using namespace Game;

void Career::WriteTo(const std::string& dataFolder) const {
    PlayerSaveContainer save;
    save.UnlockedFeatures.AddUnique(Unlocks::Spire);
    if (openStages > 1)
        save.UnlockedCharacters.AddUnique(Unlocks::Clara);

    const Json setup = Json::Parse(Files::Content().Read("backend/GameData/stages.json"));
    const Json& stages = setup["StageSetup"][0]["data"];
    // Stage 0 gets no entry, and the loop stops at the stages there are: openStages of 3 adds
    // stages 1 and 2.
    for (int stage = 1; stage < std::min<int>(openStages, stages.Size()); ++stage)
        save.UnlockedStages.AddUnique(stages[stage]["Name"].AsText());

    if (hasFullSpire) {
        auto spire = Files::LoadContent<SpireData>("config/spire.json");
        // The level is the last index of the track: six values give 5.
        for (const auto& [type, track] : spire.GetAllInstances())
            SaveEntries::Set(save.SpireUpgrades, EnumName(type), static_cast<float>(track->values.size() - 1));
    }

    PreferenceStore preferences{Folder(dataFolder)};
    preferences.SetString(SaveService::SaveDataKey, ToJsonText(save));
    for (const TutorialStep step : {TutorialStep::HOW_TO_MOVE, TutorialStep::HOW_TO_UPGRADE})
        preferences.SetInt(TutorialService::GetTutorialKey(step), 1);
    preferences.Flush();
}

} // namespace Playtest
