/*
 * Builds a table of names and values from the text of an enum declaration, then searches it in
 * declared order. Where two names share a value, the lookup by value gives the first.
 */
#include "platform/base/Enum.h"

#include "platform/base/Text.h"

namespace Platform {

EnumTable::EnumTable(std::string_view declaration) {
    // Numbers as the language does: "A, B, C = 5, D" gives 0, 1, 5, 6.
    int next = 0;
    for (const std::string& entry : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(entry, '=');
        if (sides.size() > 1)
            next = ParseInt(sides[1]).value();
        // The empty piece after a trailing comma is skipped and uses up no number.
        if (const std::string_view name = Trim(sides[0]); !name.empty())
            _members.push_back({std::string(name), next++});
    }
}

const EnumTable::Member* EnumTable::Find(int value) const {
    for (const Member& member : _members)
        if (member.value == value)
            return &member;
    return nullptr;
}

const EnumTable::Member* EnumTable::Find(std::string_view name, bool ignoreCase) const {
    for (const Member& member : _members)
        if (ignoreCase ? EqualsIgnoreCase(member.name, name) : member.name == name)
            return &member;
    return nullptr;
}

std::string EnumTable::NameOf(int value) const {
    const Member* member = Find(value);
    return member ? member->name : std::to_string(value);
}

} // namespace Platform
