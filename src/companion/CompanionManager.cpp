/*
 * Stores character rows by key and builds the stage's companion from them. The rows have to be
 * added before Initialize, which picks a character by stage and creates her object. Her own
 * Initialize then calls back into InitializeCharacterWithParams, which copies the row into the
 * shared character data. The lead character must exist by then, because the arrow starts from it.
 */
#include "companion/CompanionManager.h"

#include "combat/characters/CharacterService.h"
#include "combat/characters/GameCharacterData.h"
#include "companion/CompanionEntity.h"
#include "core/OrrowinLogger.h"
#include "enemies/world/GoalDirectionIndicator.h"
#include "flow/GameModeHolder.h"

namespace Game {

// Ids and names share one map, so an id that equals another character's name is refused as well.
// The row stored first stays as it was.
void CompanionManager::AddParams(const std::string& key, const CharacterParams& params) {
    if (!_aicoParamsDic.emplace(key, params).second)
        throw std::invalid_argument(fmt::format("the character \"{}\" is listed twice", key));
}

void CompanionManager::SetupCharacter(const CharacterParams& params) {
    AddParams(params.id, params);
    const auto character = std::ranges::find(aicoCharacters, params.id, &GameCharacterData::id);
    // Copied already here because ChooseCharacter searches by stage before
    // InitializeCharacterWithParams has filled in the data.
    if (character != aicoCharacters.end())
        (*character)->defaultStage = params.defaultStage;
}

void CompanionManager::InitializeCharacterWithParams(GameCharacterData& data) {
    const auto found = _aicoParamsDic.find(data.id);
    // A character without a row is logged and keeps the values that her data already had.
    if (found == _aicoParamsDic.end()) {
        OrrowinLogger::LogError("Character " + data.id + " not found in aicoParamsDic");
        return;
    }
    const CharacterParams& params = found->second;
    data.startWeapons = params.weapons;
    data.health = ToInt(params.maxHealth);
    data.speedWhenNotLeading = data.speedWhenLeading = params.speed;
    data.defaultStage = params.defaultStage;
}

void CompanionManager::Initialize() {
    GameCharacterData* chosen = useCharacterByDefault ? ChooseCharacter(GameModeHolder::LevelChoice) : nullptr;
    if (!chosen)
        return;
    OrrowinLogger::Log("CreateCompanions " + chosen->name);
    // The speed is read after the companion has been made, since making her overwrites it from her
    // row.
    if (CompanionEntity* companion = InstantiateCompanion(*chosen, /*isLead=*/false))
        companion->SetSpeed(chosen->speedWhenNotLeading);
}

// The first match in aicoCharacters wins. If stage 7 has no character, the one of stage 0 is
// taken; if that is missing too, the result is null and the run goes on without a companion.
GameCharacterData* CompanionManager::ChooseCharacter(int stage) const {
    const auto belongingTo = [this](int index) {
        const auto found = std::ranges::find(aicoCharacters, index, &GameCharacterData::defaultStage);
        return found == aicoCharacters.end() ? nullptr : *found;
    };
    if (GameCharacterData* own = belongingTo(stage))
        return own;

    OrrowinLogger::LogWarning(fmt::format("No character found for level {} using character for level 0", stage));
    GameCharacterData* fallback = belongingTo(0);
    if (!fallback)
        OrrowinLogger::LogError("No character found for level 0 using character for level 0");
    return fallback;
}

CompanionEntity* CompanionManager::InstantiateCompanion(GameCharacterData& data, bool isLead) {
    CompanionEntity* companion = companionTemplate ? Instantiate(companionTemplate).Get<CompanionEntity>() : nullptr;
    if (!companion)
        return nullptr;
    SceneObject& object = companion->Host();
    object.name = data.name + "_CompanionInstance";
    // Placed before Initialize, which takes her position as her first target.
    object.SetPosition(data.startPosition);
    companion->Initialize(data, isLead);
    companions.emplace_back(companion);
    SetupGoalDirectionIndicator(object, data);
    return companion;
}

// Needs a lead character. The arrow follows both objects, the lead first and the companion second.
void CompanionManager::SetupGoalDirectionIndicator(SceneObject& companion, const GameCharacterData& data) {
    const Ref<GoalDirectionIndicator> indicator = Instantiate(_goalDirectionIndicator).Get<GoalDirectionIndicator>();
    SceneObject& player = Services::Get<CharacterService>().LeadCharacter->Transform();
    indicator->StartFollowing(&player, &companion, data.spriteForDirectionIndicator);
    goalIndicators.push_back(indicator);
}

} // namespace Game
