/*
 * Follows a dotted path through a Json tree and reads or changes what lies at its end. Step
 * resolves one part of the path and gives a null pointer when nothing matches, at which Walk
 * stops. SetValueAt walks only as far as the parent, because the last part may have to be created
 * there.
 */
#include "playtest/JsonPath.h"

#include "platform/base/Text.h"

namespace Playtest {
using namespace Platform;

namespace {

Json* Step(Json& from, const std::string& step) {
    if (!from.IsArray())
        return from.Find(step);
    // In an array a number is taken as an index and never as text to match, so "-1" leads nowhere.
    if (const std::optional<int> index = ParseInt(step))
        return *index >= 0 && static_cast<size_t>(*index) < from.Size() ? &from.ValueAt(*index) : nullptr;
    const std::vector<std::string> sides = Split(step, '=');
    for (Json& element : from)
        if (sides.size() == 2 && element[sides[0]].AsText() == sides[1])
            return &element;
    return nullptr;
}

Json* Walk(Json* from, const std::vector<std::string>& steps) {
    for (size_t i = 0; from && i < steps.size(); ++i)
        from = Step(*from, steps[i]);
    return from;
}

} // namespace

Json ValueAt(Json document, std::string_view path) {
    const Json* found = Walk(&document, Split(path, '.'));
    return found ? *found : Json();
}

void SetValueAt(Json& document, std::string_view path, Json value) {
    std::vector<std::string> steps = Split(path, '.');
    // "player.gold" leaves the one step "player"; a path without dots leaves none, and the parent
    // is then the document itself.
    const std::string last = std::move(steps.back());
    steps.pop_back();
    Json* parent = Walk(&document, steps);
    if (Json* existing = parent ? Step(*parent, last) : nullptr)
        *existing = std::move(value);
    else if (parent && parent->IsObject())
        parent->Set(last, std::move(value));
    else if (parent && parent->IsArray() && last == "+")
        parent->Add(std::move(value));
    else
        throw JsonError("there is no " + std::string(path));
}

} // namespace Playtest
