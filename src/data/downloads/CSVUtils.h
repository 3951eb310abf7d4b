#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cells of a spreadsheet's CSV export. A blank cell reads as 0 or false; so does a bad one, which is also logged.
namespace Game::CSVUtils {

// Commas inside double quotes stay in their cell; the quotes themselves are dropped.
std::vector<std::string> SplitCsvLine(std::string_view line);

int ParseIntCell(std::string_view cell);
float ParseFloatCell(std::string_view cell);
bool ParseBoolCell(std::string_view cell);

} // namespace Game::CSVUtils
