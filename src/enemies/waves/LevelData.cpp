/*
 * Reads a level row by row, so that one bad row costs only itself and the rest keep their order.
 */
#include "enemies/waves/LevelData.h"

#include "core/OrrowinLogger.h"
#include "platform/storage/Json.h"

namespace Game {

void ReadJson(const Platform::JsonReader& from, LevelData& level) {
    Platform::JsonFieldReader fields(from);
    fields("sheetName", level.sheetName);
    // Without a "Data" field the rows already in the level stay; with one they are replaced.
    if (const std::optional<Platform::JsonReader> rows = fields.Take("Data")) {
        rows->Expect(Platform::Json::Kind::Array);
        const std::size_t count = rows->Value().Size();
        level.Data.clear();
        // The limit counts rows read, not rows kept: if one of the first 10,000 is dropped, the
        // level holds 9,999 and no later row moves up.
        for (std::size_t i = 0; i < std::min(count, LevelData::MostRows); ++i) {
            const Platform::JsonReader element = rows->Child(i);
            EnemyWave row{};
            if (element.Salvage([&] { ReadJson(element, row); }))
                level.Data.push_back(std::move(row));
        }
        if (count > LevelData::MostRows)
            OrrowinLogger::LogError(fmt::format("{} holds {} rows; the level keeps the first {}", rows->Path(), count,
                                                LevelData::MostRows));
    }
    fields.Finish();
}

} // namespace Game
