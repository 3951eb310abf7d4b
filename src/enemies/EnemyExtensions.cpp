/*
 * Answers questions about kinds of enemies, partly from the names of the enum and partly from the
 * shared configuration. The sprite lookup goes through GetEnemyVisualData, so both fail in the
 * same way for a kind without an entry.
 */
#include "enemies/EnemyExtensions.h"

#include "core/OrrowinLogger.h"
#include "core/assets/Assets.h"
#include "core/assets/ConfigMap.h"
#include "enemies/ScriptableEnemyConfig.h"
#include "enemies/waves/EnemyWave.h"
#include "platform/base/Text.h"

namespace Game::EnemyExtensions {

bool IsElite(EnemyType type) {
    const EnumTable::Member* member = EnumTable::Of<EnemyType>().Find(static_cast<int>(type));
    // The name decides, so renaming an enum member can change the answer. A number that belongs to
    // no member is not elite.
    return member && Contains(member->name, "Elite");
}

bool IsElite(EnemyType type, const EnemyWave& row) {
    return row.IsEliteWave() || IsElite(type);
}

const EnemyVisualData& GetEnemyVisualData(EnemyType type) {
    try {
        return ConfigMap::enemyConfig->EnemySpriteLibraryData.at(type);
    } catch (const std::out_of_range& error) {
        OrrowinLogger::LogError(
            fmt::format("EnemyType {} not found in EnemySpriteLibraryData. {}", EnumName(type), error.what()));
        // Thrown again after logging, so that the caller can give up its work; FindLook turns it
        // into a refused spawn.
        throw;
    }
}

Sprite GetEnemySpriteLibraryAsset(EnemyType type) {
    return GetEnemyVisualData(type).asset;
}

const AssetReference<Template>& GetEnemyAssetReference() {
    return Assets::GetCatalogCollection().Enemy.EnemyRef;
}

EnemyType GetRandomEnemyType() {
    std::vector<EnemyType> kinds = EnumValues<EnemyType>();
    // Removes the two excluded kinds before the draw, so one draw is enough and the remaining
    // kinds fill the indices without gaps.
    std::erase_if(kinds, [](EnemyType kind) { return kind == EnemyType::None || kind == EnemyType::Boss_Bull; });
    return kinds[Random::Range(0, static_cast<int>(kinds.size()))];
}

} // namespace Game::EnemyExtensions
