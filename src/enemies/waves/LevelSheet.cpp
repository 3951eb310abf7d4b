/*
 * Turns CSV text into wave rows. Each line that is not blank is cut into cells, and the cells are
 * then read strictly from left to right by the Read overload that fits the field's type. Whatever
 * cannot be read goes through Fail, whose exception leaves the parser, so a caller gets a whole
 * level or none.
 */
#include "enemies/waves/LevelSheet.h"

#include <ranges>
#include <stdexcept>

#include "core/OrrowinLogger.h"
#include "platform/base/Text.h"

namespace Game {
namespace {

constexpr size_t ColumnCount = 16;

[[noreturn]] void Fail(const std::string& message) {
    OrrowinLogger::LogError(message);
    throw std::invalid_argument(message);
}

// Strips every quote at both ends, so a cell of nothing but quotes becomes empty. Doubled quotes
// inside the text stay doubled.
std::string Unquoted(std::string_view cell) {
    const size_t first = cell.find_first_not_of('"');
    return first == cell.npos ? "" : std::string(cell.substr(first, cell.find_last_not_of('"') + 1 - first));
}

// A comma separates when an even number of quotes follows it.
std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    auto quotesAhead = std::ranges::count(line, '"');
    size_t start = 0;
    // Runs one step past the end so that the last cell is pushed too, even an empty one. In
    // 1,"a,b",2 the commas have 2, 1 and 0 quotes ahead, so only the middle one stays in its cell.
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || (line[i] == ',' && quotesAhead % 2 == 0)) {
            cells.push_back(Unquoted(line.substr(start, i - start)));
            start = i + 1;
        } else if (line[i] == '"') {
            --quotesAhead;
        }
    }
    return cells;
}

// Takes "1,200", "12.0" and "5-", as spreadsheets write them.
void Read(const std::string& cell, int& value) {
    std::string text = ReplaceAll(Trim(cell), ",", "");
    // The sign has to move before the fraction is cut: "5.0-" becomes "-5.0" and then "-5",
    // whereas a trailing sign would keep the zeros from being recognised.
    if (text.ends_with('-') || text.ends_with('+'))
        std::ranges::rotate(text, text.end() - 1);
    if (const size_t point = text.find('.'); point != text.npos && text.find_first_not_of('0', point + 1) == text.npos)
        text.resize(point);
    const std::optional<int> number = ParseInt(text);
    if (!number)
        Fail(fmt::format("Could not parse int from cell: {} It is not a whole number.\t", cell));
    value = *number;
}

void Read(const std::string& cell, float& value) {
    const std::optional<float> number = ParseFloat(ReplaceAll(cell, ",", ""));
    if (!number)
        Fail(fmt::format("Could not parse float from cell: {} It is not a number.\t", cell));
    value = *number;
}

void Read(const std::string& cell, std::string& value) {
    value = Trim(cell);
}

EnemyWave ReadRow(std::string_view line) {
    const std::vector<std::string> cells = SplitCells(line);
    if (cells.size() < ColumnCount)
        Fail(fmt::format("A level row needs {} cells, but this one has {}: {}", ColumnCount, cells.size(), line));

    EnemyWave row;
    auto cell = cells.begin();
    // The comma fold runs from left to right, so the order of the arguments is the order of the
    // columns. The size check above keeps the iterator within the cells; those after the sixteenth
    // are ignored.
    const auto readInto = [&cell](auto&... fields) { (Read(*cell++, fields), ...); };
    readInto(row.Time);
    row.Name = *cell++;
    readInto(row.InitialCount, row.MinimumCount, row.SpawnInterval, row.Duration, row.Radius, row.EnemySize, row.Angle,
             row.EnemyHealth, row.EnemySpeed, row.EnemyDamage, row.ShapeType, row.AttackStrategy, row.DisappearanceMode,
             row.GemDropRate);
    return row;
}

} // namespace

LevelData ParseCSVToLevelData(std::string_view csv) {
    LevelData level;
    const std::vector<std::string> lines = Split(csv, '\n');
    for (const std::string& line : lines | std::views::drop(1))
        if (!Trim(line).empty())
            level.Data.push_back(ReadRow(line));
    return level;
}

} // namespace Game
