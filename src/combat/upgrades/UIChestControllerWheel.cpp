// The chest screen's wheel: what its slots hold, and the band of lights that finds the rewards.
#include <map>
#include <numeric>

#include "combat/characters/PlayerManager.h"
#include "combat/upgrades/ChestItemController.h"
#include "combat/upgrades/UIChestController.h"
#include "combat/upgrades/UIChestRewardItemController.h"
#include "combat/upgrades/UpgradeService.h"
#include "combat/weapons/ScriptableWeaponConfig.h"
#include "combat/weapons/WeaponExtension.h"
#include "combat/weapons/WeaponManager.h"
#include "core/OrrowinLogger.h"
#include "flow/GameProgression.h"
#include "platform/animation/Animator.h"

namespace Game {
namespace {

constexpr float ExplosionSeconds = 0.8f; // added to the fast spin
constexpr float SlowDownRate = 0.03f;    // seconds more between steps, for each second of slowing down

const WeaponsHandler& PlayerWeapons() {
    return *PlayerManager::Instance()->WeaponsHandler();
}

} // namespace

// Puts the picked kinds first and the others behind them, then shuffles both together with a
// parallel list of where each came from. That list is what lets the slot of a reward be found
// again afterwards. The two draws together have to give one kind for each slot, since the swaps
// and the filling index by slot.
std::vector<int> UIChestController::FillChestAndReturnPickedIndices() {
    UpgradeService& upgrades = Services::Get<UpgradeService>();
    const int slots = static_cast<int>(chestItems.size());
    _pickedWeaponTypes = upgrades.GetRandomWeaponTypesForChest(_rewardCount, PlayerWeapons());
    const bool hasFiller = std::ranges::any_of(_pickedWeaponTypes, UpgradeService::IsFiller);
    const auto others = upgrades.GetRandomWeaponTypesForFillingChest(slots - _rewardCount, PlayerWeapons(), hasFiller);

    std::vector<WeaponType> kinds = _pickedWeaponTypes;
    kinds.insert(kinds.end(), others.begin(), others.end());
    std::vector<int> origins(slots);
    std::iota(origins.begin(), origins.end(), 0);
    // Each round settles slot i with something from i onwards, so slots already settled stay put.
    // Both lists must get the same swaps, or origins would no longer describe kinds.
    for (int i = 0; i < slots - 1; ++i) {
        const int j = Random::Range(i, slots);
        std::swap(kinds[i], kinds[j]);
        std::swap(origins[i], origins[j]);
    }
    LoadItemsAndFillChest(kinds);

    // Turns the list round, from the origin in each slot to the slot of each reward. With three
    // slots, two rewards and origins {2, 0, 1}, the result is {1, 2}: the first reward lies in
    // slot 1 and the second in slot 2.
    std::vector<int> rewardSlots(_rewardCount);
    for (int slot = 0; slot < slots; ++slot)
        if (origins[slot] < _rewardCount)
            rewardSlots[origins[slot]] = slot;
    return rewardSlots;
}

void UIChestController::LoadItemsAndFillChest(const std::vector<WeaponType>& kinds) {
    const WeaponManager& manager = *WeaponManager::Instance();
    for (std::size_t slot = 0; slot < chestItems.size(); ++slot) {
        const auto [data, level] = manager.GetWeaponDataWithCurrentLevel(kinds[slot], PlayerWeapons());
        // The level is used as a row index here, so with five rows 0 to 4 pass and 5 is refused.
        if (!data || level < 0 || level >= std::ssize(data->levels)) {
            const char* const reason = "the player has no next level of a chest's item";
            OrrowinLogger::LogError(fmt::format("{} randomWeaponType = {}", reason, EnumName(kinds[slot])));
            throw std::out_of_range(reason);
        }
        chestItems[slot]->SetItem(manager.Config().GetSprite(data->levels[level].sprite), *data);
    }
    ClearHighlights();
}

// The band start carries over from the fast spin into the slow one, so the lights go on without a
// jump. The last two steps are also what a skip runs in place of this routine.
Routine UIChestController::SpinWheel() {
    GameProgression::Instance()->OnChestSpin();
    _bandStart = 0;
    co_await SpinFast();
    co_await SlowDown();
    FillCards();
    OnSpinComplete();
}

Routine UIChestController::SpinFast() {
    const double start = Clock::Now();
    float length = _spinFakeTime;
    // The flags let each trigger fire once. With the default values the heart is amped up after
    // 0.72 s and explodes after 1.44 s, which lengthens the spin from 1.8 s to 2.6 s. Progress
    // then falls back and passes 0.8 a second time, and hasExploded keeps that from adding more
    // time.
    bool isAmpedUp = false, hasExploded = false;
    while (Clock::Now() - start < length) {
        ClearHighlights();
        for (int position = 0; position < _rewardCount; ++position)
            SlotOfBand(position).SetSelected(true);
        AdvanceBand();

        const double progress = (Clock::Now() - start) / length;
        if (!isAmpedUp && progress > _heartAmpedUpStartPercentage) {
            isAmpedUp = true;
            _heartAnimator->SetTrigger("AmpedUp");
            _heartAnimator->ResetTrigger("Normal");
        } else if (!hasExploded && progress > _heartExplodeStartPercentage) {
            hasExploded = true;
            _heartAnimator->SetTrigger("Explode");
            _heartAnimator->ResetTrigger("AmpedUp");
            length += ExplosionSeconds;
        }
        co_await WaitForSeconds(NextItemDelay);
    }
}

// Each light of the band goes on until it passes the slot of its own reward.
Routine UIChestController::SlowDown() {
    const double start = Clock::Now();
    std::vector<int> flying(_rewardCount);
    std::iota(flying.begin(), flying.end(), 0);
    // The band moves on by one slot a round, so each light meets its own slot within one turn of
    // the ring.
    while (!flying.empty()) {
        ClearHighlights();
        // A copy, because lights that land are erased from flying while the round still runs.
        const std::vector<int> positions = flying;
        for (const int position : positions) {
            ChestItemController& slot = SlotOfBand(position);
            slot.SetSelected(true);
            if (&slot == chestItems[_selectedIndices[position]]) {
                slot.MarkAsWon();
                std::erase(flying, position);
                co_await WaitForSeconds(NextItemDelay);
            }
        }
        AdvanceBand();
        // The wait grows with the time spent here: 0.03 s at first, 0.06 s after one second, 0.09
        // s after two.
        co_await WaitForSeconds(NextItemDelay + SlowDownRate * static_cast<float>(Clock::Now() - start));
    }
}

void UIChestController::SkipSpinWheel() {
    // Both routines are stopped before their work is finished by hand, or the spin could go on to
    // complete a second time. The cards come from _selectedIndices and not from the band, so it
    // doesn't matter where the lights stood.
    _spinRoutine.Stop();
    _coinRoutine.Stop();
    PayCoins();
    FillCards();
    OnSpinComplete();
    // A trigger still pending could pull the animator out of the final pose that is set below.
    for (const char* trigger : {"Normal", "AmpedUp", "Explode"})
        _heartAnimator->ResetTrigger(trigger);
    _heartAnimator->Play("Heart_Explode", /*normalizedTime=*/1);
}

void UIChestController::ClearHighlights() {
    for (ChestItemController* slot : chestItems)
        slot->SetSelected(false);
}

ChestItemController& UIChestController::SlotOfBand(int position) const {
    // Wraps round the ring, which must not be empty: with ten slots and a start of 9, position 2
    // is slot 1.
    return *chestItems[(_bandStart + position) % chestItems.size()];
}

void UIChestController::AdvanceBand() {
    _bandStart = (_bandStart + 1) % static_cast<int>(chestItems.size());
}

// Before the rewards are applied. A kind that was won twice shows two levels in a row.
void UIChestController::FillCards() {
    ClearHighlights();
    std::map<WeaponType, int> timesShown;
    for (std::size_t reward = 0; reward < _selectedIndices.size(); ++reward) {
        ChestItemController& slot = *chestItems[_selectedIndices[reward]];
        slot.SetSelected(true);
        slot.MarkAsWon();
        const std::optional<WeaponType> kind = WeaponExtension::GetWeaponType(slot.weaponData->id);
        if (!kind) {
            OrrowinLogger::LogWarning("Chest Reward Panel -> WeaponType not found after spin");
            continue;
        }
        const auto [data, level] = WeaponManager::Instance()->GetWeaponDataWithCurrentLevel(*kind, PlayerWeapons());
        const int lastRow = static_cast<int>(data->levels.size()) - 1;
        // The count is raised after its use, so a kind at row 2 that was won twice shows rows 2
        // and 3. At the last row both cards show that row.
        rewardItems.at(reward)->SetItem(*data, std::min(level + timesShown[*kind]++, lastRow));
    }
}

} // namespace Game
