#pragma once

#include "core/Singleton.h"
#include "flow/meta/SpireData.h"

namespace Game {

// The tower of permanent upgrades. The menu, which sells its levels, and the run, which reads their bonuses, each have
// one; it starts from its data and the levels in the save.
class SpireManager : public Singleton<SpireManager> {
public:
    SpireData spireData;

    explicit SpireManager(SpireData data = {}) : spireData(std::move(data)) {}

    void Awake() override;

    bool TryGetSpire(SpireType type, SpireDataInstance*& track);
    // Pays, applies and saves the level after the owned one. False, with nothing changed, for any other level, past the
    // last one, or when the balance falls short.
    bool PurchaseNextLevel(SpireType type, int nextLevel);
    void SaveLevel(SpireType type, int level);

    // For a type without a track these give null, 0 or false.
    SpireDataInstance* GetSpireDataInstance(SpireType type) { return Track(type, "GetSpireDataInstance"); }
    int GetCurrentLevel(SpireType type);
    const std::vector<float>* GetValues(SpireType type);
    float GetValueAtLevel(SpireType type, int lvl);
    float GetSpirePrice(SpireType type, int lvl);
    bool HasMoreLevelToPurchase(SpireType type, int currentLevel);

private:
    SpireDataInstance* Track(SpireType type, std::string_view operation);
};

} // namespace Game
