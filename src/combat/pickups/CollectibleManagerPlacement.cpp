// What lies on the map when a run begins.
#include "combat/characters/PlayerManager.h"
#include "combat/pickups/CollectibleController.h"
#include "combat/pickups/CollectibleManager.h"
#include "combat/pickups/PlacementSpiral.h"
#include "core/OrrowinLogger.h"
#include "enemies/world/MapManager.h"

namespace Game {
namespace {

// The opening gems lie on a jittered grid around the player. Units.
constexpr int GridReach = 2;
constexpr float LeastSpacing = 2, MostSpacing = 4;
constexpr float PlayerClearance = 4, GemClearance = 2;
// Far more than a map shows; a larger group is a fault of the data, and would hold up the start of the run.
constexpr int MostInAGroup = 1000;

// Without a map nothing is out of bounds.
bool IsOnMap(Vec2 position) {
    const MapManager* map = MapManager::Instance();
    return !map || map->IsInLimit(ToVec3(position));
}

// The draw among the names in one column of a group's items, all of them or those of one type.
template <NamedEnum Kind>
std::vector<Helpers::OptionData<Kind>> OptionsOf(const CollectibleSpawnData& group,
                                                 std::string CollectibleSpawnItemData::*column,
                                                 std::string_view ofType = {}) {
    std::vector<Helpers::OptionData<Kind>> options;
    // The column says which name is read, so one loop serves both Type and SubType. An unknown
    // name is reported and skipped, and the others keep their weights.
    for (const CollectibleSpawnItemData& item : group.Items) {
        if (!ofType.empty() && item.Type != ofType)
            continue;
        if (const std::optional<Kind> kind = ParseEnum<Kind>(item.*column, /*ignoreCase=*/true))
            options.push_back({*kind, static_cast<float>(item.Weight)});
        else
            OrrowinLogger::LogWarning(
                fmt::format("Collectible group {} names no known kind: {}", group.Id, item.*column));
    }
    return options;
}

// The first item of the type decides, even when the group has several. A name that cannot be
// parsed equals no type, and an absent type gives 0.
int FirstValueOf(const CollectibleSpawnData& group, CollectibleType type) {
    for (const CollectibleSpawnItemData& item : group.Items)
        if (ParseEnum<CollectibleType>(item.Type, /*ignoreCase=*/true) == type)
            return item.Value;
    return 0;
}

} // namespace

void CollectibleManager::GenerateGemsAroundPlayer() {
    const Vec3 player = PlayerManager::Instance()->Host().Position();
    std::vector<Vec3> points;
    // Each of the 25 points draws its own stretch of 2 to 4. Offset (1, 0) lands 2 to 4 units out
    // and nearly always falls to the player clearance of 4, while (2, 0) starts at 4. Offset (0,
    // 0) is the player's own place and is dropped.
    for (int i = -GridReach; i <= GridReach; ++i)
        for (int j = -GridReach; j <= GridReach; ++j)
            points.push_back(player + Vec3(i, j, 0) * Random::Range(LeastSpacing, MostSpacing));

    for (const Vec3 point : points) {
        const auto isNear = [point](const auto& gem) { return Distance(gem->Host().Position(), point) < GemClearance; };
        // SpawnCollectible enlists the gem, so later points also keep clear of those just laid.
        // The clearances hold for the point itself; the scatter of the spawn may bring a gem up to
        // half a unit nearer on each axis.
        if (Distance(point, player) >= PlayerClearance && std::ranges::none_of(_activeGems, isNear))
            SpawnCollectible(CollectibleType::BlueGem, point);
    }
}

// Each group's spiral starts where the one before ended, and takes one turn a frame.
Task<> CollectibleManager::GenerateRandomCollectiblesToMap(CollectiblesInLevelData level) {
    Vec2 cursor = PlayerManager::Instance()->Host().Position2D();
    // The level data was passed by value, so the task still holds it after the frames it waits
    // for.
    for (const CollectibleSpawnData& group : level.SpawnData) {
        if (group.Amount > MostInAGroup)
            OrrowinLogger::LogError(fmt::format("Collectible group {} asks for {} collectibles; it gets {}", group.Id,
                                                group.Amount, MostInAGroup));
        PlacementSpiral spiral(cursor, group.SpaceBetween, std::min(group.Amount, MostInAGroup), IsOnMap);
        while (!spiral.IsComplete() && !spiral.IsHopeless()) {
            spiral.AddSpiralPositions();
            co_await NextFrame();
        }
        // A hopeless spiral leaves the cursor alone, so the next group starts from the same place
        // as this one. The positions it did find are still filled.
        if (spiral.IsComplete())
            cursor = spiral.Cursor();
        else
            OrrowinLogger::LogWarning(fmt::format("The map holds only {} of the {} collectibles of group {}",
                                                  spiral.Positions().size(), group.Amount, group.Id));
        Populate(group, spiral.Positions());
    }
    // The chests above were spawned with isFromStart and have not set the arrow themselves.
    PointAtNearestChest();
}

void CollectibleManager::Populate(const CollectibleSpawnData& group, const std::vector<Vec2>& positions) {
    const auto types = OptionsOf<CollectibleType>(group, &CollectibleSpawnItemData::Type);
    const auto powerUps = OptionsOf<PowerUpType>(group, &CollectibleSpawnItemData::SubType, "PowerUp");
    const auto chests = OptionsOf<ChestType>(group, &CollectibleSpawnItemData::SubType, "Chest");
    // A draw from an empty table would give the first member of the enum, so a group without a
    // known type places nothing.
    if (types.empty())
        return;

    for (const Vec2 place : positions) {
        const Vec3 position = ToVec3(place);
        const CollectibleType type = Helpers::GetOptionValue(types);
        // A chest lies in the open, while health, coins and power-ups come in crates. For coins,
        // the value passed on is the number that will spill out, up to the limit for a crate.
        if (type == CollectibleType::Chest)
            SpawnCollectible(type, position, {.chestType = Helpers::GetOptionValue(chests), .isFromStart = true});
        else if (type == CollectibleType::PowerUp)
            SpawnCrate(position, type, FirstValueOf(group, type), Helpers::GetOptionValue(powerUps));
        else if (type != CollectibleType::None)
            SpawnCrate(position, type, FirstValueOf(group, type));
    }
}

} // namespace Game
