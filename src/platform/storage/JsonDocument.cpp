#include "platform/storage/JsonDocument.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <utility>

namespace Platform {

// Builds a document from the parser's events, without recursion.
class JsonBuilder {
public:
    Json Root;

    bool null() { return Put({}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) { return Put(value); }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        _open.back()._keys.push_back(std::move(name));
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The library opens with an error id and ends by quoting the input; neither helps, and the quote has no bound.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw JsonError(std::string(message.substr(0, std::min<std::size_t>(message.find("; last read"), 200))));
    }

private:
    bool Put(Json value) {
        if (_open.empty())
            Root = std::move(value);
        else
            _open.back()._items.push_back(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == Json::MaxDepth)
            throw JsonError(fmt::format("nested deeper than {} levels", Json::MaxDepth));
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json finished = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Json> _open;
};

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
