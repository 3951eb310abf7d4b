/*
 * Turns a place in a parsed document into plain values, or throws a JsonError that names the
 * place. The typed getters pass ExpectReadable first, so a damaged cell reports its own problem
 * instead of a wrong kind, and their other failures go through Fail, which puts Path in front.
 * Path and OtherCopy both climb the parent chain to the root and do their work on the way back
 * down.
 */
#include "platform/storage/JsonReader.h"

#include "platform/base/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace Platform {

// Searches from the back, so the last exact match wins at once. A match that differs in case is
// only remembered, since an exact one may still come earlier: with "hp", "HP", "Hp", asking for
// "hp" gives 0 and asking for "hP" gives 2.
std::size_t JsonReader::IndexOf(std::string_view key) const {
    std::size_t found = _value.Size();
    for (std::size_t i = _value.Size(); i-- > 0;) {
        const std::string& candidate = _value.KeyAt(i);
        if (candidate == key)
            return i;
        if (found == _value.Size() && EqualsIgnoreCase(candidate, key))
            found = i;
    }
    return found;
}

// A reader that opted out cuts off everything below it too, because each child asks its parent
// first. Where the copies differ in kind on the way, the result is null.
const Json* JsonReader::OtherCopy() const {
    if (!_isOtherCopyUsed)
        return nullptr;
    if (!_parent)
        return _otherCopy;
    const Json* container = _parent->OtherCopy();
    if (!container)
        return nullptr;
    if (_parent->_value.IsArray())
        return container->IsArray() && _index < container->Size() ? &(*container)[_index] : nullptr;
    return container->IsObject() ? container->Find(_parent->_value.KeyAt(_index)) : nullptr;
}

// Needs a salvaging reader, as the list of losses is used unchecked.
void JsonReader::NoteServed(std::string_view problem) const {
    _lost->push_back(fmt::format("{}; the good copy's serves", problem));
}

std::string JsonReader::MissingMessage(std::string_view key) const {
    const std::string path = Path();
    return fmt::format("{}{}{} is missing", path, path.empty() ? "" : ".", key);
}

bool JsonReader::Bool() const {
    ExpectReadable();
    if (_value.IsBool() || _value.IsNumber())
        return _value.AsBool();
    if (const auto named = ParseBool(_value.AsText()))
        return *named;
    FailExpecting("true or false");
}

double JsonReader::Number(double limit) const {
    ExpectReadable();
    const auto number = _value.IsNumber() ? _value.AsNumber() : ParseDouble(_value.AsText());
    if (!number)
        FailExpecting("a number");
    if (std::abs(*number) > limit)
        Fail(fmt::format("{} is out of range", *number));
    return *number;
}

double JsonReader::WholeNumber(double lowest, double highest) const {
    // Above 2^53 a double skips whole numbers, so a larger value may already have been rounded.
    constexpr double LargestExact = 9007199254740992.0;
    const double number = Number(LargestExact);
    if (number != std::trunc(number))
        FailExpecting("a whole number");
    if (number < lowest || number > highest)
        Fail(fmt::format("{} is out of range", number));
    return number;
}

std::string JsonReader::Text() const {
    ExpectReadable();
    if (_value.IsNumber() || _value.IsBool())
        return _value.Dump();
    if (!_value.IsText())
        FailExpecting("text");
    return _value.AsText();
}

void JsonReader::Expect(Json::Kind kind) const {
    ExpectReadable();
    if (_value.GetKind() != kind)
        FailExpecting(kind == Json::Kind::Array ? "a list" : "an object");
}

void JsonReader::ExpectFields(std::span<const std::string_view> fields) const {
    Expect(Json::Kind::Object);
    for (const std::string_view field : fields)
        if (IndexOf(field) == _value.Size())
            Fail(std::string(field) + " is missing");
}

void JsonReader::ExpectReadable() const {
    if (_value.HasProblem())
        Fail(_value.Problem());
}

void JsonReader::RefuseUnknownKeys(const std::vector<bool>& known) const {
    if (_unknownKeys == UnknownKeys::Ignore)
        return;
    // The flags run parallel to the members. Of a repeated key IndexOf finds only one position, so
    // the other copy stays unflagged and is refused here.
    for (std::size_t i = 0; i < known.size(); ++i)
        if (!known[i] && !_value.KeyAt(i).starts_with("//"))
            Child(i).Fail("no field has this name, or it is given twice");
}

void JsonReader::Fail(std::string_view reason) const {
    const std::string path = Path();
    throw JsonError(path.empty() ? std::string(reason) : fmt::format("{}: {}", path, reason));
}

void JsonReader::FailExpecting(std::string_view expected) const {
    const std::string found = _value.IsArray() ? "a list" : _value.IsObject() ? "an object" : _value.Dump();
    // Cuts the found value to 60 characters, so a long text cannot swamp the message.
    Fail(fmt::format("expected {}, found {:.60}", expected, found));
}

// No dot leads the first name, and an empty key shows as a pair of quotes: member "a", element 2,
// then an empty key gives a[2]."".
std::string JsonReader::Path() const {
    if (!_parent)
        return {};
    const std::string above = _parent->Path();
    if (_parent->_value.IsArray())
        return fmt::format("{}[{}]", above, _index);
    const std::string& key = _parent->_value.KeyAt(_index);
    return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key.empty() ? R"("")" : key);
}

} // namespace Platform
