#pragma once

#include "core/Prelude.h"
#include "core/currency/CurrencyContainer.h"
#include "core/save/AmountRecord.h"
#include "core/save/CharacterContainer.h"
#include "core/save/HashArray.h"

namespace Game {

struct KeyValueSave {
    std::string Key;
    float Value = 0;

    void Fields(auto& fields) {
        fields("Key", Key);
        AmountField(fields, "Value", Value);
    }
};

// Everything that the player keeps between launches. The field names are the stored keys. A `...Notifications` set
// holds the unlocks that the menus have not shown yet.
struct PlayerSaveContainer {
    // What every stored version of the record has held, which so far is every field since the first: a save without
    // one of these is damaged. A field added later never joins them, since a save from before it lacks it; there it
    // takes its default.
    static constexpr std::string_view FieldsOfEveryVersion[] = {"UnlockedStages",
                                                                "UnlockedStagesNotifications",
                                                                "UnlockedFeatures",
                                                                "UnlockedFeaturesNotifications",
                                                                "UnlockedCharacters",
                                                                "UnlockedCharactersNotifications",
                                                                "UnlockedMicroAchievements",
                                                                "ClaimedMicroAchievements",
                                                                "LongestSurvivalTimePerStage",
                                                                "Currencies",
                                                                "Characters",
                                                                "SpireUpgrades",
                                                                "PurchasedProducts",
                                                                "HasPurchasedAnyProduct"};

    HashArray UnlockedStages, UnlockedStagesNotifications;
    HashArray UnlockedFeatures, UnlockedFeaturesNotifications;
    HashArray UnlockedCharacters, UnlockedCharactersNotifications;
    HashArray UnlockedMicroAchievements, ClaimedMicroAchievements;
    FastArray<KeyValueSave> LongestSurvivalTimePerStage{10}; // stage id, seconds
    CurrencyContainer Currencies;
    CharacterContainer Characters;
    FastArray<KeyValueSave> SpireUpgrades{3};      // track name, level
    FastArray<KeyValueSave> PurchasedProducts{10}; // product id, times bought
    bool HasPurchasedAnyProduct = false;

    JSON_FIELDS(UnlockedStages, UnlockedStagesNotifications, UnlockedFeatures, UnlockedFeaturesNotifications,
                UnlockedCharacters, UnlockedCharactersNotifications, UnlockedMicroAchievements,
                ClaimedMicroAchievements, LongestSurvivalTimePerStage, Currencies, Characters, SpireUpgrades,
                PurchasedProducts, HasPurchasedAnyProduct)
};

} // namespace Game
