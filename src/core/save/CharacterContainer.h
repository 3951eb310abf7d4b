#pragma once

#include <string_view>
#include <vector>

#include "core/save/AmountRecord.h"
#include "platform/storage/JsonFields.h"

namespace Game {

// One permanent improvement of a character.
class EvoDefinition : public AmountRecord<EvoDefinition> {
public:
    EvoDefinition() = default;
    EvoDefinition(std::string id, std::string type, float amount)
        : AmountRecord(std::move(id), amount), _type(std::move(type)) {}

    const std::string& Type() const { return _type; }

    JSON_FIELDS(_id, _type, _amount)

private:
    std::string _type;
};

struct MaxHealthEvoDefinition : EvoDefinition {
    static constexpr const char* Uid = "MaxHealthEvoDefinition";

    MaxHealthEvoDefinition(std::string id, float amount) : EvoDefinition(std::move(id), Uid, amount) {}
};

// The improvements of one character, each at most once.
class CharacterDefinition {
public:
    CharacterDefinition() = default;
    explicit CharacterDefinition(std::string id) : _id(std::move(id)) {}

    const std::string& Id() const { return _id; }
    int MaxHealthBonus() const;
    bool HasEvo(std::string_view id) const;
    void AddEvo(EvoDefinition definition);

    JSON_FIELDS(_id, _definitions)

private:
    std::string _id;
    std::vector<EvoDefinition> _definitions;
};

// The save's records of all characters. Adding one may move the others.
class CharacterContainer {
public:
    const std::vector<CharacterDefinition>& Definitions() const { return _definitions; }
    // Null when there is none.
    CharacterDefinition* GetCurrency(std::string_view id);
    CharacterDefinition& GetOrAddCurrency(std::string_view id);

    JSON_FIELDS(_definitions)

private:
    std::vector<CharacterDefinition> _definitions;
};

} // namespace Game
