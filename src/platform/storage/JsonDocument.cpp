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

void Append(std::string& out, const Json& value, bool indented, std::size_t depth) {
    const auto breakLine = [&](std::size_t level) {
        if (indented)
            out.append("\n").append(level * 2, ' ');
    };
    switch (value.GetKind()) {
    case Json::Kind::Null: out += "null"; return;
    case Json::Kind::Bool: out += value.AsBool() ? "true" : "false"; return;
    case Json::Kind::Number: out += std::isfinite(value.AsNumber()) ? fmt::to_string(value.AsNumber()) : "null"; return;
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
        Append(out, value[i], indented, depth + 1);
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
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.Root);
}

Json Json::ParseObjectWithin(std::string_view text) {
    const std::size_t start = text.find('{');
    if (start == std::string_view::npos)
        throw JsonError("it holds no object");
    JsonBuilder builder;
    nlohmann::json::sax_parse(text.substr(start), &builder, nlohmann::json::input_format_t::json, /*strict=*/false);
    return std::move(builder.Root);
}

std::string Json::Dump(bool indented) const {
    std::string out;
    Append(out, *this, indented, 0);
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
