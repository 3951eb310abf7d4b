#include "core/save/BattleGameDataReader.h"

#include <cmath>
#include <span>

namespace Game {
namespace {

// What no run holds, however long and lucky.
constexpr float LongestRun = 24 * 60 * 60; // seconds
constexpr float MostRunCurrency = 1e6f;
constexpr int MostHealth = 1'000'000;
constexpr int HighestLevel = 10'000; // of the player and of a weapon

// The member's value, unless it is missing or null. A cell that is not JSON is there, and does not read.
const Json* CellOf(const JsonReader& object, std::string_view key) {
    const std::size_t at = object.IndexOf(key);
    return at == object.Value().Size() || object.Child(at).IsNull() ? nullptr : &object.Child(at).Value();
}

// Whether the record's reader takes the cell as it stands.
template <class T>
bool Reads(const Json* cell) {
    if (!cell)
        return false;
    try {
        FromJson<T>(*cell);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

// Gives false when the character cannot be restored at all. Its odd cells are described as Characters[index].
bool MendCharacter(CharacterBattleGameData& character, const JsonReader& stored, std::size_t index,
                   std::vector<std::string>& odd) {
    const auto mend = [&](std::string_view cell, const auto& value) {
        odd.push_back(fmt::format("Characters[{}].{}: {}", index, cell, value));
    };
    if (const Vec3& at = character.Position; !std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
        mend("Position", fmt::format("{} {} {}", at.x, at.y, at.z));
        character.Position = {};
    }

    // A health that does not read is full health; a maximum that does not is the health the character had.
    const Json* healthCell = CellOf(stored, "Health");
    const bool isHealthRead = Reads<int>(healthCell) && character.Health <= MostHealth;
    const bool isMaxHealthRead = character.MaxHealth > 0 && character.MaxHealth <= MostHealth;
    if (!isMaxHealthRead && !(isHealthRead && character.Health > 0))
        return false;
    if (!isHealthRead) {
        if (!healthCell || Reads<int>(healthCell))
            mend("Health", healthCell ? healthCell->Dump() : "null");
        character.Health = character.MaxHealth;
    }
    if (!isMaxHealthRead) {
        if (Reads<int>(CellOf(stored, "MaxHealth")))
            mend("MaxHealth", character.MaxHealth);
        character.MaxHealth = character.Health;
    }

    // A weapon without a record is left as the run's start gives it. The reader leaves out the records that are not
    // objects, and only those.
    const Json* storedWeapons = CellOf(stored, "WeaponsData");
    std::vector<WeaponBattleGameData> weapons;
    // A weapon listed again keeps the higher of its levels, the one that the run reached.
    const auto keep = [&](const WeaponBattleGameData& record, std::size_t at) {
        const auto earlier = std::ranges::find(weapons, record.Type, &WeaponBattleGameData::Type);
        if (earlier == weapons.end())
            return weapons.push_back(record);
        mend(fmt::format("WeaponsData[{}]", at),
             fmt::format("{} is listed again at level {}, and keeps level {}", EnumName(record.Type),
                         record.CurrentLevel, std::max(earlier->CurrentLevel, record.CurrentLevel)));
        if (record.CurrentLevel > earlier->CurrentLevel)
            *earlier = record;
    };
    for (std::size_t i = 0, read = 0;
         storedWeapons && storedWeapons->IsArray() && i < storedWeapons->Size() && read < character.WeaponsData.size();
         ++i) {
        if (!(*storedWeapons)[i].IsObject())
            continue;
        const JsonReader weapon((*storedWeapons)[i]);
        WeaponBattleGameData& record = character.WeaponsData[read++];
        if (!Reads<WeaponType>(CellOf(weapon, "Type")) || !Reads<int>(CellOf(weapon, "CurrentLevel")))
            continue; // listed as lost
        if (record.CurrentLevel >= 0 && record.CurrentLevel <= HighestLevel)
            keep(record, i);
        else
            mend(fmt::format("WeaponsData[{}].CurrentLevel", i), record.CurrentLevel);
    }
    character.WeaponsData = std::move(weapons);
    return true;
}

void MendCharacters(BattleGameData& run, const JsonReader& root, std::vector<std::string>& odd) {
    const Json* stored = CellOf(root, "Characters");
    if (!stored || !stored->IsArray() || stored->Size() == 0 || !(*stored)[0].IsObject())
        root.Fail("it has no player");
    const JsonReader characters = root.Child(root.IndexOf("Characters"));
    // Records are matched to the characters by position, so the first one that is lost ends the list: the characters
    // from there on start as a fresh run starts them.
    for (std::size_t i = 0; i < run.Characters.size(); ++i) {
        if (!(*stored)[i].IsObject())
            return run.Characters.resize(i);
        const JsonReader character = characters.Child(i);
        character.ExpectFields(CharacterBattleGameData::FieldsOfEveryVersion);
        if (MendCharacter(run.Characters[i], character, i, odd))
            continue;
        if (i == 0)
            character.Fail("its player has no health that reads");
        odd.push_back(fmt::format("Characters[{}]: no health that reads, so it starts afresh", i));
        return run.Characters.resize(i);
    }
}

CurrencyContainer MendWallet(const CurrencyContainer& stored, std::vector<std::string>& odd) {
    std::vector<CurrencyDefinition> wallet;
    for (const CurrencyDefinition& coins : stored.CurrencyDefinitions()) {
        if (coins.Id().empty())
            continue; // listed as lost
        const bool isOdd = !(coins.Amount() >= 0 && coins.Amount() <= MostRunCurrency);
        if (isOdd)
            odd.push_back(fmt::format("CurrencyContainer {}: {}", coins.Id(), coins.Amount()));
        wallet.emplace_back(coins.Id(), isOdd ? 0 : coins.Amount());
    }
    return CurrencyContainer(std::move(wallet));
}

void MendCount(int& count, std::string_view cell, std::vector<std::string>& odd) {
    if (count >= 0)
        return;
    odd.push_back(fmt::format("{}: {}", cell, count));
    count = 0;
}

// A requirement that does not read, or that follows a level that does not, is the level's requirement of the day.
void MendExperience(BattleGameData& run, bool isMaxXPRead, std::vector<std::string>& odd) {
    const auto mend = [&odd](std::string_view cell, int& value, int fresh) {
        odd.push_back(fmt::format("{}: {}", cell, value));
        value = fresh;
    };
    if (run.MaxXP < 1) {
        if (isMaxXPRead)
            mend("MaxXP", run.MaxXP, BattleGameData::MaxXPOfTheLevel);
        run.MaxXP = BattleGameData::MaxXPOfTheLevel;
    }
    if (run.CurrentLevel < 1 || run.CurrentLevel > HighestLevel) {
        mend("CurrentLevel", run.CurrentLevel, 1);
        run.MaxXP = BattleGameData::MaxXPOfTheLevel;
    }
    if (run.CurrentXP < 0 || (run.MaxXP != BattleGameData::MaxXPOfTheLevel && run.CurrentXP >= run.MaxXP))
        mend("CurrentXP", run.CurrentXP, 0);
    if (run.LevelUpsOwed < 0 || run.LevelUpsOwed >= run.CurrentLevel)
        mend("LevelUpsOwed", run.LevelUpsOwed, 0);
}

} // namespace

BattleGameData ReadBattleGameData(std::string_view text, std::vector<std::string>& odd) {
    const Json document = Json::ParseTolerant(text, &odd);
    const JsonReader root(document);
    root.ExpectFields(BattleGameData::FieldsOfEveryVersion);
    BattleGameData run = SalvageFromJson<BattleGameData>(document, odd);

    if (!Reads<int>(CellOf(root, "Level")) || run.Level < 0)
        root.Fail(fmt::format("there is no stage {}", CellOf(root, "Level") ? CellOf(root, "Level")->Dump() : "null"));
    MendCharacters(run, root, odd);
    const CharacterBattleGameData& player = run.Characters.front();
    if (player.IsDead || player.Health <= 0)
        root.Fail("its player is dead");

    if (!(run.Time >= 0 && run.Time <= LongestRun)) {
        odd.push_back(fmt::format("Time: {}", run.Time));
        run.Time = 0;
    }
    run.CurrencyContainer = MendWallet(run.CurrencyContainer, odd);
    MendCount(run.EnemiesKilled, "EnemiesKilled", odd);
    MendCount(run.ChestsOpen, "ChestsOpen", odd);
    MendExperience(run, Reads<int>(CellOf(root, "MaxXP")), odd);
    return run;
}

} // namespace Game
