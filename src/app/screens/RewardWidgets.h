#pragma once

#include <string>
#include <vector>

#include "app/ui/Widgets.h"
#include "platform/ui/UiParticles.h"

// What the level-up screen and the chest screen share.
namespace Game {

// From content/text/rewards.json.
struct RewardWords {
    std::string levelUp, advice, confirm, isNew, evolution, evolvesWith;
    std::string tutorialTab, tutorialCard, tutorialConfirm;
    std::string treasure, skip, reveal, haul;

    JSON_FIELDS(levelUp, advice, confirm, isNew, evolution, evolvesWith, tutorialTab, tutorialCard, tutorialConfirm,
                treasure, skip, reveal, haul)

    static RewardWords Load();
};

// The face of a weapon's card: its icon beside its name, its stars and what the level does.
struct WeaponCardFace {
    static constexpr float Width = 948, Height = 276;
    static constexpr float StarSize = 50;

    SceneObject* content;
    Image* icon;
    TextLabel *name, *description;
    SceneObject* starRow;
    std::vector<Ref<Image>> stars; // lit; the parent of each is the unlit one

    // Over whatever the card holds so far.
    explicit WeaponCardFace(Parent card);
};

// Warm rays, to turn behind a reward.
Image* Sunburst(Parent parent, float size, const Place& place);

// The emitter of that name in content/config/reward-particles.json.
UiParticles* RewardParticles(Parent parent, const std::string& name, const Place& place = {.anchor = Center});

// These run for good, on engine time.
void Throb(Parent object, float scale, float seconds);
void Turn(Parent object, float secondsForOneTurn);

// Makes the object spring to its size each time it is shown.
void PopWhenShown(Parent object, float fromScale, float seconds = 0.25f);

} // namespace Game
