#include "platform/storage/JsonDocument.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/storage/JsonBuilder.h"

namespace Platform {

namespace {

const Json& Null() {
    static const Json null;
    return null;
}

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The fewest characters that read back as the same number: never more than any text that reads as it, however it was
// written, such as 1e300 or 12e299, which the usual form makes 1e+300 and 1.2e+300.
void AppendShortest(std::string& out, double number) {
    char usualDigits[32], scientificDigits[32];
    const std::string_view usual(usualDigits,
                                 std::to_chars(std::begin(usualDigits), std::end(usualDigits), number).ptr);
    const std::string_view scientific(
        scientificDigits,
        std::to_chars(std::begin(scientificDigits), std::end(scientificDigits), number, std::chars_format::scientific)
            .ptr);
    const bool isNegative = scientific.starts_with('-');
    const std::size_t e = scientific.find('e');
    std::string digits(scientific.substr(isNegative, e - isNegative));
    std::erase(digits, '.');
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);
    const std::string sign = isNegative ? "-" : "";
    std::string best(usual);
    const auto consider = [&best](std::string candidate) {
        if (candidate.size() < best.size())
            best = std::move(candidate);
    };
    consider(fmt::format("{}{}{}{}e{}", sign, digits[0], digits.size() > 1 ? "." : "", digits.substr(1), exponent));
    consider(fmt::format("{}{}e{}", sign, digits, exponent - static_cast<int>(digits.size()) + 1));
    out += best;
}

void Append(std::string& out, const Json& value, bool indented, bool isShortest, std::size_t depth) {
    const auto breakLine = [&](std::size_t level) {
        if (indented)
            out.append("\n").append(level * 2, ' ');
    };
    switch (value.GetKind()) {
    case Json::Kind::Null: out += "null"; return;
    case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; return;
    case Json::Kind::Number:
        if (!std::isfinite(value.AsNumber()))
            out += "null";
        else if (isShortest)
            AppendShortest(out, value.AsNumber());
        else
            out += fmt::to_string(value.AsNumber());
        return;
    case Json::Kind::Text: out += Quoted(value.AsText()); return;
    case Json::Kind::Array:
    case Json::Kind::Object: break;
    }
    out += value.IsObject() ? '{' : '[';
    for (std::size_t i = 0; i < value.Size(); ++i) {
        if (i > 0)
            out += ',';
        breakLine(depth + 1);
        if (value.IsObject())
            out.append(Quoted(value.KeyAt(i))).append(indented ? ": " : ":");
        Append(out, value[i], indented, isShortest, depth + 1);
    }
    if (value.Size() > 0)
        breakLine(depth);
    out += value.IsObject() ? '}' : ']';
}

} // namespace

Json::Json(float value) : Json(static_cast<double>(value)) {
    // Widening 0.1f gives 0.10000000149; going through its shortest text gives 0.1.
    char digits[32];
    std::from_chars(digits, std::to_chars(digits, digits + sizeof digits, value).ptr, _number);
}

const std::string& Json::AsText() const {
    static const std::string none;
    return IsText() ? _text : none;
}

Json Json::Array() {
    Json array;
    array._kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

Json Json::Parse(std::string_view text) {
    JsonBuilder builder;
    // The library's reading ends at a NUL byte as at the end of the text, and would take what comes before it for all.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw JsonError(fmt::format("parse error at byte {}: a NUL byte", nul));
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

std::string Json::Dump(bool indented) const {
    std::string out;
    Append(out, *this, indented, /*isShortest=*/false, 0);
    return out;
}

std::string Json::DumpShortest() const {
    std::string out;
    Append(out, *this, /*indented=*/false, /*isShortest=*/true, 0);
    return out;
}

const Json* Json::Find(std::string_view key) const {
    for (std::size_t i = _keys.size(); i-- > 0;)
        if (_keys[i] == key)
            return &_items[i];
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : Null();
}

const Json& Json::operator[](std::size_t index) const {
    return index < _items.size() ? _items[index] : Null();
}

Json& Json::Set(std::string_view key, Json value) {
    if (!IsNull() && !IsObject())
        throw JsonError("only an object has members");
    _kind = Kind::Object;
    if (Json* member = Find(key)) {
        *member = std::move(value);
    } else {
        _keys.emplace_back(key);
        _items.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Add(Json value) {
    if (!IsNull() && !IsArray())
        throw JsonError("only an array has elements");
    _kind = Kind::Array;
    _items.push_back(std::move(value));
    return *this;
}

bool Json::Remove(std::string_view key) {
    const std::size_t before = _keys.size();
    for (auto i = std::ssize(_keys); i-- > 0;) {
        if (_keys.begin()[i] == key) {
            _keys.erase(_keys.begin() + i);
            _items.erase(_items.begin() + i);
        }
    }
    return _keys.size() != before;
}

} // namespace Platform
