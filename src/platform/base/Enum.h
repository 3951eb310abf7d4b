#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares an enum class whose members know their names: `NAMED_ENUM(ChestType, Bronze, Silver, Gold = 2);`.
// Use it at namespace scope (a class can alias it); a value, where given, is a decimal number.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) {                                                     \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Platform {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumDeclaration(value);
};

// The members of one named enum, in the order declared.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Member> Members() const { return _members; }
    const Member* Find(int value) const;
    const Member* Find(std::string_view name, bool ignoreCase = false) const;
    // The number in digits for a value that is no member.
    std::string NameOf(int value) const;

private:
    std::vector<Member> _members;
};

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
    const EnumTable::Member* member = EnumTable::Of<E>().Find(name, ignoreCase);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members())
        values.push_back(static_cast<E>(member.value));
    return values;
}

} // namespace Platform
