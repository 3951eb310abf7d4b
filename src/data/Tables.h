#pragma once

#include <fmt/core.h>
#include <optional>
#include <stdexcept>
#include <vector>

// Access to the game database's tables that, when something is not there, says what: `where` names the list.
namespace Game::Tables {

template <class Row>
const Row& At(const std::vector<Row>& rows, int index, std::string_view where) {
    if (index < 0 || index >= std::ssize(rows))
        throw std::out_of_range(fmt::format("{}[{}] is missing; the list has {} entries", where, index, rows.size()));
    return rows[index];
}

template <class Row>
const std::vector<Row>& Rows(const std::optional<std::vector<Row>>& rows, std::string_view where) {
    if (!rows)
        throw std::out_of_range(fmt::format("{} is missing", where));
    return *rows;
}

} // namespace Game::Tables
