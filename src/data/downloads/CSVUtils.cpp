/*
 * Splits CSV lines into cells and turns cells into numbers or booleans; bad text costs a log entry
 * and yields a default instead of an exception.
 */
#include "data/downloads/CSVUtils.h"

#include "core/OrrowinLogger.h"
#include "data/ConvertText.h"

namespace Game::CSVUtils {
namespace {

template <class T>
T ParseCell(std::string_view cell, std::string_view kind) {
    try {
        return cell.empty() ? T{} : ConvertText<T>(cell);
    } catch (const std::invalid_argument& error) {
        OrrowinLogger::LogError(fmt::format("Failed to parse {} cell: {}. Error: {}", kind, cell, error.what()));
        return T{};
    }
}

} // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
    // Starting with one cell means an empty line gives one empty cell. The line x,"y,z", gives
    // three: x, then y,z and an empty one after the last comma.
    std::vector<std::string> cells(1);
    bool inQuotes = false;
    for (const char c : line) {
        if (c == '"')
            inQuotes = !inQuotes;
        else if (c == ',' && !inQuotes)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

int ParseIntCell(std::string_view cell) {
    return ParseCell<int>(cell, "integer");
}

float ParseFloatCell(std::string_view cell) {
    // SplitCsvLine keeps line break characters, so a row's blank last cell may hold just those; it
    // reads as 0 without an error in the log.
    const bool isLineEnd = cell == "\r" || cell == "\n" || cell == "\r\n";
    return isLineEnd ? 0 : ParseCell<float>(cell, "float");
}

bool ParseBoolCell(std::string_view cell) {
    return ParseCell<bool>(cell, "boolean");
}

} // namespace Game::CSVUtils
