/*
 * Keeps one integer preference for each tutorial step, under a key such as "tut-HOW_TO_MOVE"; 1
 * means seen, and any other value unseen.
 */
#include "flow/meta/TutorialService.h"

#include "platform/storage/Preferences.h"

namespace Game {

std::string TutorialService::GetTutorialKey(TutorialStep step) {
    return "tut-" + EnumName(step);
}

bool TutorialService::HasPlayedTutorial(TutorialStep step) const {
    return Preferences::Get().GetInt(GetTutorialKey(step)) == 1;
}

void TutorialService::SetPlayedTutorial(TutorialStep step) {
    Preferences::Get().SetInt(GetTutorialKey(step), 1);
}

} // namespace Game
