#include "platform/storage/Json.h"

#include <charconv>
#include <fmt/format.h>
#include <utility>

#include "platform/base/Text.h"

namespace Platform {
namespace {

// `keys` has one letter for each component. A list may leave out those after the first `required`.
void ReadComponents(const JsonReader& from, std::string_view keys, std::size_t required,
                    std::initializer_list<float*> components) {
    const Json& value = from.Value();
    if (value.IsArray()) {
        if (value.Size() < required || value.Size() > keys.size())
            from.FailExpecting(fmt::format("the numbers [{}]", fmt::join(keys, ", ")));
        for (std::size_t i = 0; i < value.Size(); ++i)
            ReadJson(from.Child(i), *components.begin()[i]);
        return;
    }
    JsonFieldReader fields(from);
    for (std::size_t i = 0; i < keys.size(); ++i)
        fields(keys.substr(i, 1), *components.begin()[i]);
    fields.Finish();
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
        return std::nullopt;
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

JsonFieldReader::JsonFieldReader(const JsonReader& object) : _object(object), _taken(object.Value().Size()) {
    object.Expect(Json::Kind::Object);
}

std::optional<JsonReader> JsonFieldReader::Take(std::string_view key) {
    const std::size_t index = _object.IndexOf(key);
    if (index == _taken.size())
        return std::nullopt;
    _taken[index] = true;
    JsonReader member = _object.Child(index);
    if (member.IsNull())
        return std::nullopt;
    return member;
}

void JsonFieldReader::Finish() const {
    _object.RefuseUnknownKeys(_taken);
    for (std::size_t i = 0; i < _taken.size(); ++i) {
        if (const JsonReader member = _object.Child(i); !_taken[i])
            member.Salvage([&member] { member.ExpectReadable(); });
    }
}

std::string_view TakeFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

int CountInUse(const Json& items) {
    try {
        const int count = FromJson<int>(items["_count"]);
        return count >= 0 && std::cmp_less_equal(count, items["_array"].Size()) ? count : 0;
    } catch (const JsonError&) {
        return 0;
    }
}

void ReadJson(const JsonReader& from, bool& value) {
    value = from.Bool();
}

void ReadJson(const JsonReader& from, float& value) {
    value = static_cast<float>(from.Number(std::numeric_limits<float>::max()));
}

void ReadJson(const JsonReader& from, double& value) {
    value = from.Number(std::numeric_limits<double>::max());
}

void ReadJson(const JsonReader& from, std::string& value) {
    value = from.Text();
}

void ReadJson(const JsonReader& from, Json& value) {
    from.ExpectReadable();
    value = from.Value();
}

void ReadJson(const JsonReader& from, Vec2& value) {
    ReadComponents(from, "xy", 2, {&value.x, &value.y});
}

void ReadJson(const JsonReader& from, Vec3& value) {
    ReadComponents(from, "xyz", 2, {&value.x, &value.y, &value.z});
}

void ReadJson(const JsonReader& from, Vec4& value) {
    ReadComponents(from, "xyzw", 4, {&value.x, &value.y, &value.z, &value.w});
}

void ReadJson(const JsonReader& from, Color& value) {
    from.ExpectReadable();
    value = Color{0, 0, 0, 1};
    if (!from.Value().IsText())
        ReadComponents(from, "rgba", 3, {&value.r, &value.g, &value.b, &value.a});
    else if (const auto color = ParseHexColor(from.Value().AsText()))
        value = *color;
    else
        from.FailExpecting("a colour as #RRGGBB or #RRGGBBAA");
}

int ReadEnumValue(const JsonReader& from, const EnumTable& table) {
    from.ExpectReadable();
    if (from.Value().IsText())
        return ReadEnumKey(from, from.Value().AsText(), table);
    int value = 0;
    ReadJson(from, value);
    if (!table.Find(value))
        from.Fail(fmt::format("{} is not one of the known values", value));
    return value;
}

int ReadEnumKey(const JsonReader& member, const std::string& key, const EnumTable& table) {
    const std::optional<int> number = ParseInt(key);
    const EnumTable::Member* found = number ? table.Find(*number) : table.Find(key, /*ignoreCase=*/true);
    if (!found)
        member.Fail(fmt::format("\"{:.60}\" is not one of the known names", key));
    return found->value;
}

Json ToJson(const Vec2& value) {
    return Json().Set("x", value.x).Set("y", value.y);
}

Json ToJson(const Vec3& value) {
    return ToJson(Vec2(value)).Set("z", value.z);
}

Json ToJson(const Vec4& value) {
    return ToJson(Vec3(value)).Set("w", value.w);
}

Json ToJson(const Color& value) {
    return Json().Set("r", value.r).Set("g", value.g).Set("b", value.b).Set("a", value.a);
}

} // namespace Platform
