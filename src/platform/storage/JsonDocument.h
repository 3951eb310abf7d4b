#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Text that is not JSON, or JSON that does not fit a record. The message says where.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A JSON value. Objects keep their members in the order given. Asking a value for what it is not gives false, 0,
// empty text or null, so a chain such as `answer["choices"][0]["text"].AsText()` needs no checks on the way.
class Json {
public:
    enum class Kind { Null, Bool, Number, Text, Array, Object };

    // Deeper documents are refused by Parse, so that hostile input cannot exhaust the stack; ParseTolerant passes over
    // the deeper value alone.
    static constexpr std::size_t MaxDepth = 64;

    Json() = default;
    template <std::integral T>
    Json(T value) : _kind(std::same_as<T, bool> ? Kind::Bool : Kind::Number), _number(static_cast<double>(value)) {}
    Json(double value) : _kind(Kind::Number), _number(value) {}
    Json(float value); // Written with the fewest digits that read back as the same float.
    Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    static Json Array();
    static Json Object();
    static Json Parse(std::string_view text); // Throws JsonError.
    // As Parse, but where a cell is not JSON and yet plainly ends, it costs only itself: NaN, -NaN, Infinity and
    // -Infinity (as Python writes them), a number past the range of a double, text with a lone surrogate escape or a
    // byte that is not UTF-8, a member whose name is such text, and a list or an object nested deeper than MaxDepth.
    // Each such cell keeps its Problem, for a reader that salvages to leave out or to give its default. A trailing
    // comma costs nothing and leaves no cell; it is named in `remarks`, where given. Throws JsonError for whatever else
    // is not JSON.
    static Json ParseTolerant(std::string_view text, std::vector<std::string>* remarks = nullptr);
    // The first object in the text that is whole, whatever bytes come before its '{' or after its '}', read as
    // ParseTolerant reads: what can be saved of a document that something else has written into. Throws JsonError when
    // that object is not whole.
    static Json ParseObjectWithin(std::string_view text, std::vector<std::string>* remarks = nullptr);

    // Always gives text that parses: broken UTF-8 is replaced, and a number that is not finite becomes null.
    std::string Dump(bool indented = false) const;
    // Compact, and each number in the fewest characters that read back as it, such as 1e300 or 5e3: never longer than
    // the text that was parsed, where only its layout or its numbers' forms differ. For what must fit in a bound.
    std::string DumpShortest() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const { return _number != 0; }
    double AsNumber() const { return _number; }
    const std::string& AsText() const;

    // Why a cell that ParseTolerant read is not JSON, or empty for one that is. Such a cell is null, or text whose
    // bytes that are not UTF-8 stand as they were. A JsonReader that meets it fails with this.
    std::string Problem() const;
    bool HasProblem() const { return _flaw != Flaw::None; }

    // The elements of an array, or the member values of an object, which KeyAt names.
    std::size_t Size() const { return _items.size(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    const std::string& KeyAt(std::size_t index) const { return _keys.at(index); }
    Json& ValueAt(std::size_t index) { return _items.at(index); }

    // A linear search. Of a key that the text repeats, the last one counts.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::size_t index) const;

    // These turn a null into an object or an array, and return the container for chaining.
    Json& Set(std::string_view key, Json value);
    Json& Add(Json value);
    bool Remove(std::string_view key);

    bool operator==(const Json&) const = default;

private:
    friend class JsonBuilder;

    // Of a cell that is not JSON. A null one holds its problem as its text; a text one, the bytes that show it. A
    // byte, which takes no room beside the kind: a file of small numbers holds a million values.
    enum class Flaw : std::uint8_t { None, Null, NotUtf8 };

    Kind _kind = Kind::Null;
    Flaw _flaw = Flaw::None;
    double _number = 0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
};

} // namespace Platform
