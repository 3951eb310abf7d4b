#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "platform/base/Enum.h"
#include "platform/base/FastArray.h"
#include "platform/base/Math.h"
#include "platform/storage/JsonFields.h"

// Records to and from JSON. A record lists its fields once, for both directions:
//
//     struct Wave {
//         int Time = 0;
//         std::vector<EnemyType> Kinds;
//         JSON_FIELDS(Time, Kinds)
//     };
//     Wave wave = FromJsonText<Wave>(text); // throws JsonError: "Kinds[2]: ..."
//
// A key matches its field in any letter case. A field whose key is missing or null keeps its default.
//
//   named enum          read by name (any case) or number; written as its number, or as its name when it keys a map
//   map                 an object; keyed by text or by a named enum
//   Vec2, Vec3, Vec4    [x, y, ...] or {"x": ...}; written as the object
//   Color               "#RRGGBB", "#RRGGBBAA", [r, g, b, a] or {"r": ...}; written as the object
//   FastArray           {"_array": [every slot], "_count": n}
//   vector, array, optional, numbers, bool, std::string, Json itself, and other records
//
// Any other type joins by declaring `ReadJson(const JsonReader&, T&)` and `Json ToJson(const T&)` in its namespace.
namespace Platform {

template <class T>
concept JsonRecord = requires(T& record, JsonFieldReader& fields) {
    record.Fields(fields);
};

template <class T>
concept JsonMap = requires {
    typename T::mapped_type;
};

void ReadJson(const JsonReader& from, bool& value);
void ReadJson(const JsonReader& from, float& value);
void ReadJson(const JsonReader& from, double& value);
void ReadJson(const JsonReader& from, std::string& value);
void ReadJson(const JsonReader& from, Json& value);
void ReadJson(const JsonReader& from, Vec2& value);
void ReadJson(const JsonReader& from, Vec3& value);
void ReadJson(const JsonReader& from, Vec4& value);
void ReadJson(const JsonReader& from, Color& value);
int ReadEnumValue(const JsonReader& from, const EnumTable& table);
int ReadEnumKey(const JsonReader& member, const std::string& key, const EnumTable& table);

template <std::integral T>
void ReadJson(const JsonReader& from, T& value) {
    using Limits = std::numeric_limits<T>;
    value = static_cast<T>(from.WholeNumber(static_cast<double>(Limits::min()), static_cast<double>(Limits::max())));
}

template <NamedEnum E>
void ReadJson(const JsonReader& from, E& value) {
    value = static_cast<E>(ReadEnumValue(from, EnumTable::Of<E>()));
}

template <class T>
void ReadJson(const JsonReader& from, std::optional<T>& value) {
    if (from.IsNull())
        value.reset();
    else
        ReadJson(from, value.emplace());
}

template <class T>
void ReadJson(const JsonReader& from, std::vector<T>& items) {
    from.Expect(Json::Kind::Array);
    items.clear();
    for (std::size_t i = 0; i < from.Value().Size(); ++i) {
        const JsonReader element = from.Child(i);
        T item{};
        if (element.Salvage([&item](const JsonReader& at) {
                item = T{};
                ReadJson(at, item);
            }))
            items.push_back(std::move(item));
    }
}

template <class T, std::size_t Size>
void ReadJson(const JsonReader& from, std::array<T, Size>& items) {
    if (!from.Value().IsArray() || from.Value().Size() != Size)
        from.FailExpecting("a list of " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i) {
        const JsonReader element = from.Child(i);
        T item = items[i];
        if (element.Salvage([&](const JsonReader& at) {
                item = items[i];
                ReadJson(at, item);
            }))
            items[i] = std::move(item);
    }
}

template <JsonMap M>
void ReadJson(const JsonReader& from, M& map) {
    using Key = typename M::key_type;
    from.Expect(Json::Kind::Object);
    map.clear();
    for (std::size_t i = 0; i < from.Value().Size(); ++i) {
        const JsonReader member = from.Child(i);
        const std::string& key = from.Value().KeyAt(i);
        member.Salvage([&](const JsonReader& at) {
            typename M::mapped_type value{};
            ReadJson(at, value);
            if constexpr (NamedEnum<Key>)
                map[static_cast<Key>(ReadEnumKey(member, key, EnumTable::Of<Key>()))] = std::move(value);
            else
                map[key] = std::move(value);
        });
    }
}

template <JsonRecord T>
void ReadJson(const JsonReader& from, T& record) {
    JsonFieldReader fields(from);
    record.Fields(fields);
    fields.Finish();
}

Json ToJson(const Vec2& value);
Json ToJson(const Vec3& value);
Json ToJson(const Vec4& value);
Json ToJson(const Color& value);

template <std::convertible_to<Json> T>
Json ToJson(const T& value) {
    return value;
}

template <NamedEnum E>
Json ToJson(const E& value) {
    return static_cast<int>(value);
}

template <class T>
Json ToJson(const std::optional<T>& value);
template <class T>
Json ToJson(const std::vector<T>& items);
template <class T, std::size_t Size>
Json ToJson(const std::array<T, Size>& items);
template <JsonMap M>
Json ToJson(const M& map);

template <JsonRecord T>
Json ToJson(const T& record) {
    JsonFieldWriter fields;
    const_cast<T&>(record).Fields(fields); // one list serves both directions; the writer only looks
    return std::move(fields.Result);
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& items) {
    Json array = Json::Array();
    for (const T& item : items)
        array.Add(ToJson(item));
    return array;
}

template <class T, std::size_t Size>
Json ToJson(const std::array<T, Size>& items) {
    return ToJson(std::vector<T>(items.begin(), items.end()));
}

template <JsonMap M>
Json ToJson(const M& map) {
    Json object = Json::Object();
    for (const auto& [key, value] : map) {
        if constexpr (NamedEnum<typename M::key_type>)
            object.Set(EnumName(key), ToJson(value));
        else
            object.Set(key, ToJson(value));
    }
    return object;
}

// Of a stored fast array that is whole; 0 for one that is not.
int CountInUse(const Json& items);

template <class T>
Json ToJson(const FastArray<T>& items) {
    return Json().Set("_array", ToJson(items._array)).Set("_count", items._count);
}

// A count that is lost, one that does not read or is outside the slots, costs only itself: the slots in use are
// those up to the last one that holds more than a slot that is not in use, which is written as a new element.
template <class T>
void ReadJson(const JsonReader& from, FastArray<T>& items) {
    JsonFieldReader fields(from);
    int count = 0;
    bool isCountKnown = true;
    if (const std::optional<JsonReader> member = fields.Take("_count"))
        isCountKnown = member->Salvage([&] { ReadJson(*member, count); });
    const std::optional<JsonReader> slots = fields.Take("_array");
    if (slots)
        slots->Expect(Json::Kind::Array);
    const int size = slots ? static_cast<int>(slots->Value().Size()) : 0;
    if (isCountKnown && (count < 0 || count > size))
        isCountKnown = from.Salvage([&] { from.Fail("_count is outside _array"); });
    fields.Finish();
    if (!isCountKnown) {
        const Json unused = ToJson(T{});
        for (count = size; count > 0 && (slots->Value()[count - 1] == unused || slots->Value()[count - 1].IsNull());)
            --count;
    }

    // Slots that are not in use carry no meaning, and may hold anything; so the other copy's serve only where in use.
    const Json* other = from.IsSalvaging() ? from.OtherCopy() : nullptr;
    const int otherCount = other ? CountInUse(*other) : 0;
    FastArray<T> read(size);
    for (int i = 0; i < count; ++i) {
        const JsonReader slot = slots->Child(i, /*isOtherCopyUsed=*/i < otherCount);
        T item{};
        if (slot.Salvage([&item](const JsonReader& at) {
                item = T{};
                if (at.IsNull())
                    at.Fail("a slot in use is null");
                ReadJson(at, item);
            }))
            read.Add(std::move(item));
    }
    items = std::move(read);
}

template <class T>
void JsonFieldWriter::operator()(std::string_view key, const T& field) {
    Result.Set(key, ToJson(field));
}

template <class T>
T FromJson(const Json& document, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    T value{};
    ReadJson(JsonReader(document, unknownKeys), value);
    return value;
}

// Whatever of a damaged document reads as T, or else of `otherCopy` where given; what does not is listed in `lost` (see
// JsonReader). Throws JsonError only when the document is not T's kind of value at all.
template <class T>
T SalvageFromJson(const Json& document, std::vector<std::string>& lost, const Json* otherCopy = nullptr) {
    T value{};
    ReadJson(JsonReader(document, lost, otherCopy), value);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    return FromJson<T>(Json::Parse(text), unknownKeys);
}

template <class T>
std::string ToJsonText(const T& value, bool indented = false) {
    return ToJson(value).Dump(indented);
}

} // namespace Platform
