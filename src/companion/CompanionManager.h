#pragma once

#include <map>
#include <string>
#include <vector>

#include "combat/characters/CharacterParams.h"
#include "core/Singleton.h"
#include "platform/scene/Template.h"

namespace Game {

class CompanionEntity;
class GoalDirectionIndicator;
struct GameCharacterData;

// Keeps the database's row of every character, the player's too, and brings the stage's companion into the run with an
// arrow that points to her when she is out of sight. It lives as long as the game scene.
class CompanionManager : public Singleton<CompanionManager> {
public:
    // Set by the builder
    int NumActiveAICOs = 1; // slots that the companion picker shows
    Template _goalDirectionIndicator, companionTemplate;
    std::vector<GameCharacterData*> aicoCharacters; // the first that belongs to the stage is chosen
    bool useCharacterByDefault = true;              // false for a run without a companion

    // In the order made
    std::vector<Ref<CompanionEntity>> companions;
    std::vector<Ref<GoalDirectionIndicator>> goalIndicators;

    bool ShouldCreateLeadAICO = false;
    void SetLeadCharacterData(GameCharacterData* data) { _leadCharacterData = data; }

    // Takes a row under its id, or under its name. Both throw when that key is taken.
    void SetupCharacter(const CharacterParams& params);
    void AddCharacterData(const CharacterParams& params) { AddParams(params.name, params); }
    // Overwrites the character's weapons, health, speeds and default stage from its row.
    void InitializeCharacterWithParams(GameCharacterData& data);

    // Once a run, when the database has been read. A stage without a companion of its own gets the first stage's.
    void Initialize();
    // Null when the template makes no companion.
    CompanionEntity* InstantiateCompanion(GameCharacterData& data, bool isLead);
    void SetupGoalDirectionIndicator(SceneObject& companion, const GameCharacterData& data);

private:
    void AddParams(const std::string& key, const CharacterParams& params);
    GameCharacterData* ChooseCharacter(int stage) const;

    GameCharacterData* _leadCharacterData = nullptr;
    std::map<std::string, CharacterParams> _aicoParamsDic;
};

} // namespace Game
