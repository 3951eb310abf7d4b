/*
 * Damages JSON documents at random and keeps a story of each change. Most documents stay well
 * formed: their values are grouped into columns by name, and a few columns get odd values in one
 * cell or in all. The others are dumped to text and damaged byte by byte. The story grows from
 * call to call and is not cleared here.
 */
#include "robustness/Mutator.h"

#include <map>

#include <fmt/format.h>

#include "platform/base/Text.h"

namespace Testing {
using namespace Platform;

namespace {

// An entry listed twice, here or in the tables below, has two chances to be drawn.
constexpr double Numbers[] = {0, 0, -1, -1, 1, 3, 99, -1000, 100000, 2147483647, -2147483648.0};
constexpr double Fractions[] = {1e-6, 0.5, 3e38};
constexpr const char* Texts[] = {"", " ", "x", "0", "-1", "../../x", "{0} {} %s", "<color=#", "Ünï 漢字 🤠\n"};
constexpr const char* OtherKinds[] = {"null", "null", "true", "7", "\"7\"", "[]", "{}", "[null]"};
constexpr const char* Splinters[] = {"\"", ",", "\n", "-", "[", "{", "\\", "\\ud800", "\xff", "\xf0\x9f", "e99", "nan"};

// Values by the name of the member that holds them, so that a rare member is hit as often as one that every row has.
using Columns = std::map<std::string, std::vector<Json*>>;

// The row {"key": "music", "value": 0.5} puts its 0.5 in the column "music". Items of all arrays
// share the column "[]", except objects, which are reached through their members. A cell is added
// before those inside it, an order that MutateColumn relies on.
void Collect(Json& node, Columns& columns) {
    for (size_t i = 0; i < node.Size(); ++i) {
        Json& child = node.ValueAt(i);
        if (node.IsObject()) {
            // In a table of keys and values, each row is a setting of its own.
            const std::string row = node.KeyAt(i) == "value" ? node["key"].AsText() : "";
            columns[row.empty() ? node.KeyAt(i) : row].push_back(&child);
        } else if (!child.IsObject()) {
            columns["[]"].push_back(&child);
        }
        Collect(child, columns);
    }
}

} // namespace

std::string Mutator::MutateJson(Json document) {
    if (OneIn(10))
        return MutateBytes(document.Dump());
    // Larger documents get more changes: a dump of 25000 bytes allows 2 + 2 = 4, so 1 to 4 are
    // made, as Range excludes its upper end.
    const int mostChanges = 2 + static_cast<int>(document.Dump().size() / 10000);
    for (int changes = _random.Range(1, mostChanges + 1); changes > 0; --changes)
        MutateColumn(document);
    return document.Dump();
}

// Collects anew for each change, because the one before may have replaced cells that older
// pointers led to. Expects a document that yields at least one column.
void Mutator::MutateColumn(Json& document) {
    Columns columns;
    Collect(document, columns);
    const auto& [name, cells] = *std::next(columns.begin(), _random.Range(0, static_cast<int>(columns.size())));
    Json* chosen = AnyOf(cells);
    // One time in ten the value is copied from a cell of the same column, so it is plausible but
    // perhaps in the wrong place. It is a copy because the loop below may overwrite its source.
    const Json value = cells.size() > 1 && OneIn(10) ? *AnyOf(cells) : Replacement(*chosen);
    // A list or object with content is only ever changed alone; other values spread to their whole
    // column three times in four.
    const bool isWholeColumn = chosen->Size() == 0 && !OneIn(4);
    _story += fmt::format("{} {} = {:.200}\n", isWholeColumn ? "every" : "one", name, value.Dump());
    // Backwards, because a cell may lie inside an earlier one.
    for (Json* cell : cells | std::views::reverse)
        if (isWholeColumn || cell == chosen)
            *cell = value;
}

Json Mutator::Replacement(const Json& value) {
    if (OneIn(25))
        return Json::Parse(AnyOf(OtherKinds));
    if (value.IsNumber()) {
        // One fraction in a whole-number field has the whole document refused, and the other damage with it.
        const bool isWhole = value.AsNumber() == std::floor(value.AsNumber());
        return OneIn(isWhole ? 20 : 2) ? AnyOf(Fractions) : AnyOf(Numbers);
    }
    if (value.IsBool())
        return !value.AsBool();
    // A number held as text stays text: "250" may become "-1".
    if (value.IsText() && ParseDouble(value.AsText()))
        return Json(AnyOf(Numbers)).Dump();
    if (value.IsText())
        return OneIn(10) ? std::string(5000, 'W') : AnyOf(Texts);
    if (!value.IsArray() || value.Size() == 0)
        return {};
    Json list = Json::Array();
    // A list of 3 gets 0 to 7 items, each drawn from the old ones, so items can vanish, repeat or
    // change order.
    for (int count = _random.Range(0, 2 * static_cast<int>(value.Size()) + 2); count > 0; --count)
        list.Add(value[static_cast<size_t>(_random.Range(0, static_cast<int>(value.Size())))]);
    return list;
}

std::string Mutator::MutateBytes(std::string text) {
    // Stops once the text is empty, as a cut at 0 leaves no position to draw and the remainder
    // below would divide by zero.
    for (int changes = _random.Range(1, 5); changes > 0 && !text.empty(); --changes) {
        const size_t at = _random.Next() % text.size(), length = _random.Next() % 16;
        // Kinds 4 and 5 both insert a splinter, which makes that twice as likely as each other
        // kind.
        const int kind = _random.Range(0, 6);
        _story += fmt::format("bytes at {}\n", at);
        if (kind == 0)
            text.resize(at);
        else if (kind == 1)
            text[at] = static_cast<char>(_random.Next());
        else if (kind == 2)
            text.erase(at, length);
        else if (kind == 3)
            text.insert(at, OneIn(4) ? 10000 : length, text[at]);
        else
            text.insert(at, AnyOf(Splinters));
    }
    return text;
}

} // namespace Testing
