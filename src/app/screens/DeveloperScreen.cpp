/*
 * Lays out the developer panel and stores its controls in the GameModeSelection, attaching no
 * click handler of its own. Two groups are kept as lists, so their order is how the selection
 * tells one button from another. The panel is deactivated once everything is stored.
 */
#include "app/screens/DeveloperScreen.h"

#include "app/ui/Widgets.h"
#include "data/ShippedData.h"
#include "flow/GameModeSelection.h"
#include "platform/ui/Canvas.h"

namespace Game {

namespace {

constexpr int StageCount = 3;
// Buttons in one row share its width equally, and one that is alone in its row takes all of it, as
// the main menu button does.
constexpr Place Share{.width = 0, .height = Theme::ThumbSize, .grow = 1};

} // namespace

void BuildDeveloperScreen(GameModeSelection& selection) {
    auto popup = Popup(selection, "DeveloperCanvas");
    auto panel = Column(popup, Theme::Wood, {.anchor = Center, .width = 1000, .gap = 20});
    Title(panel, "Developer");
    selection.databaseDropdown = DropdownField(panel, "database", {ShippedData::DatabaseName});

    auto modes = Row(panel);
    // The regular mode is index 0 and the dev mode index 1.
    selection.gameModeButtons = {PrimaryButton(modes, "mode-regular", "REGULAR", Share),
                                 PrimaryButton(modes, "mode-dev", "DEV MODE", Share)};
    auto stages = Row(panel);
    // Numbers start at 1 but the list at 0, so stage 1 is stageButtons[0]. Buttons are appended,
    // so a second build for the same selection would leave six entries.
    for (int number = 1; number <= StageCount; ++number)
        selection.stageButtons.push_back(
            PrimaryButton(stages, fmt::format("stage-{}", number), fmt::format("STAGE {}", number), Share));
    selection.mainMenuButton = PrimaryButton(Row(panel), "main-menu", "MAIN MENU", Share);
    Divider(panel);

    auto account = Row(panel);
    selection.unlockAllButton = SecondaryButton(account, "unlock-all", "UNLOCK ALL", Share);
    selection.loginButton = SecondaryButton(account, "login", "LOGIN", Share);
    auto quality = Row(panel);
    selection.highQualityButton = SecondaryButton(quality, "quality-high", "QUALITY 2", Share);
    selection.lowQualityButton = SecondaryButton(quality, "quality-low", "QUALITY 0", Share);
    // Built without words. Its label is stored as well, so the selection can set the caption.
    selection.saveRunButton = SecondaryButton(Row(panel), "save-run", "", Share);
    selection.saveRunLabel = selection.saveRunButton->label;
    auto clearing = Row(panel);
    selection.clearStoredRunButton = DangerButton(clearing, "clear-run", "CLEAR RUN", Share);
    selection.clearPreferencesButton = DangerButton(clearing, "clear-preferences", "CLEAR PREFS", Share);

    selection.developerCanvas = popup->Get<Canvas>();
    // This turns off the popup's object and not the Canvas stored above, so showing the panel
    // means activating the object again.
    popup->SetActive(false);
}

} // namespace Game
