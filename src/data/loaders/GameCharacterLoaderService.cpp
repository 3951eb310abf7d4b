/*
 * Reads character rows from three kinds of input: a decoded sheet, JSON text and CSV text. Rows of
 * the decoded sheet go one by one to a callback, while JSON and CSV rows overwrite PlayerParams
 * and AICOParams, chosen by the row's id. LoadCharacterParamsAsync downloads the CSV and passes it
 * to the CSV parser. Each try block surrounds a whole loop, so the rows handled before a bad one
 * keep their effect and the rows after it are not read.
 */
#include "data/loaders/GameCharacterLoaderService.h"

#include "core/OrrowinLogger.h"
#include "data/ConvertText.h"
#include "data/GameDatabase.h"
#include "data/Tables.h"
#include "data/downloads/Downloaders.h"
#include "data/downloads/GameDataManagerGoogleSpreadSheet.h"
#include "platform/base/Text.h"
#include "platform/storage/Json.h"

namespace Game {
namespace {

// Cells 0 to 3 of a CSV line hold id, name, health and speed; each cell from index 4 on names a
// weapon.
constexpr std::size_t CellsBeforeWeapons = 4;

void AddWeapon(CharacterParams& character, std::string_view name) {
    // A blank cell means no weapon and is no error, whereas an unknown name throws and so ends the
    // caller's loop.
    if (name.empty())
        return;
    const std::optional<WeaponType> weapon = ParseEnum<WeaponType>(name, /*ignoreCase=*/true);
    if (!weapon)
        throw std::invalid_argument(fmt::format("the weapon \"{}\" of {} does not exist", name, character.id));
    character.weapons.push_back(*weapon);
}

CharacterParams ParamsOf(const CharacterJsonData& row) {
    CharacterParams character{.id = row.Id, .name = row.Name, .maxHealth = row.Health, .speed = row.Speed};
    AddWeapon(character, Trim(row.Weapon1));
    AddWeapon(character, Trim(row.Weapon2));
    return character;
}

void LogBadJsonRow(const std::exception& error) {
    OrrowinLogger::LogError(fmt::format("Error parsing JSON character data: {}", error.what()));
}

} // namespace

void GameCharacterLoaderService::LoadedDataToCharacterParams(
    const CharacterDataRoot& root, const std::function<void(const CharacterParams&)>& setupCharacter) const {
    // Stays outside the try, so that a sheet without rows throws to the caller instead of being
    // logged as a bad row.
    const std::vector<CharacterJsonData>& rows = Tables::Rows(root.Data, "CharacterData[0].Data");
    try {
        for (const CharacterJsonData& row : rows) {
            CharacterParams character = ParamsOf(row);
            character.defaultStage = ToInt(row.DefaultStage);
            setupCharacter(character);
        }
    } catch (const std::exception& error) {
        LogBadJsonRow(error);
    }
}

void GameCharacterLoaderService::ParseJSONToCharacterParams(std::string_view json) {
    try {
        const auto root = FromJsonText<CharacterDataRoot>(json);
        // An id other than "corrigan", in any case of letters, goes to AICOParams, and a later row
        // replaces an earlier one. ParamsOf runs before the assignment, so a row that throws
        // leaves the record as it was.
        for (const CharacterJsonData& row : Tables::Rows(root.Data, "Data"))
            (EqualsIgnoreCase(row.Id, "corrigan") ? PlayerParams : AICOParams) = ParamsOf(row);
    } catch (const std::exception& error) {
        LogBadJsonRow(error);
    }
}

void GameCharacterLoaderService::ParseCsvToCharacterParams(std::string_view csvData) {
    try {
        for (const std::string& line : Split(csvData, '\n') | std::views::drop(1)) {
            const std::vector<std::string> cells = Split(line, ',');
            // A short line, such as the empty one after a final line break, is skipped without a
            // log entry and does not end the loop.
            if (cells.size() < CellsBeforeWeapons)
                continue;
            CharacterParams character{
                .id = std::string(Trim(cells[0])),
                .name = std::string(Trim(cells[1])),
                .maxHealth = ConvertText<float>(cells[2]),
                .speed = ConvertText<float>(cells[3]),
            };
            // The weapons are added before the record is assigned below, so an unknown name leaves
            // PlayerParams and AICOParams as the earlier lines set them.
            for (const std::string& cell : cells | std::views::drop(CellsBeforeWeapons))
                AddWeapon(character, Trim(cell));
            (EqualsIgnoreCase(character.id, "nell") ? AICOParams : PlayerParams) = character;
        }
    } catch (const std::exception& error) {
        OrrowinLogger::LogError(fmt::format("Error parsing character data: {}", error.what()));
    }
}

Task<> GameCharacterLoaderService::LoadCharacterParamsAsync() {
    const std::string url = GameDataManagerGoogleSpreadSheet::Instance()->GetCharacterDataSheetURL();
    // The coroutine uses this object again after the wait, so the service must outlive the
    // download. An exception from the download is not caught here.
    const std::string csv = co_await DataDownloader::Instance()->DownloadDataAsync(url);
    ParseCsvToCharacterParams(csv);
}

} // namespace Game
