/*
 * Shows waiting unlock announcements one at a time, in the order of a fixed table. Each call opens
 * at most one and takes its id off the save's list; the calls made while a menu popup is up do
 * nothing, so the caller has to ask again later.
 */
#include "flow/menu/UnlockPopups.h"

#include "core/save/SaveService.h"
#include "flow/menu/MenuStates.h"
#include "flow/meta/Unlocks.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIStateService.h"

namespace Game {
namespace {

// Joins an id to the save list where it waits and to the popup that shows it. The list is a
// pointer to member, so the table can be constant and is applied to the current record.
struct Announcement {
    HashArray PlayerSaveContainer::*pending;
    std::string_view id;
    UIState popup;
};

// In the order of showing.
constexpr Announcement Announcements[]{
    {&PlayerSaveContainer::UnlockedFeaturesNotifications, Unlocks::Spire, MenuStates::FeatureUnlock},
    {&PlayerSaveContainer::UnlockedStagesNotifications, LevelIds::Level2, MenuStates::StageUnlock},
    {&PlayerSaveContainer::UnlockedCharactersNotifications, Unlocks::Clara, MenuStates::CharacterUnlock},
    {&PlayerSaveContainer::UnlockedStagesNotifications, LevelIds::Level3, MenuStates::CharacterUnlock3},
};

} // namespace

bool IsMenuPopupUp() {
    const auto& states = Services::Get<UIStateService>();
    return std::ranges::any_of(MenuStates::Popups, [&states](UIState popup) { return states.IsActive(popup); });
}

void ShowNextUnlockPopup() {
    if (IsMenuPopupUp())
        return;
    auto& save = Services::Get<SaveService>();
    for (const auto& [pending, id, popup] : Announcements) {
        // The test and the removal are one step, so an id that was found cannot be announced again
        // on the next call.
        if ((save.Record().*pending).TryRemove(id)) {
            Services::Get<UIStateService>().SetState(popup, true);
            save.Save();
            return;
        }
    }
}

void UIUnlockPopup::Awake() {
    _btnContinue->OnClick.Subscribe(this, [this] { Services::Get<UIStateService>().SetState(_state, false); });
}

} // namespace Game
