/*
 * Builds the popups that announce an unlock and the one that pays out a goal. PrizePanel gives
 * them all a title and a picture on rays; UnlockPopup adds the wording from text/unlocks.json and
 * a continue button, and ties the popup to its state. Some of the unlock popups then get an
 * analytics component, which is handed the same button.
 */
#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UIMicroAchievementClaimMenu.h"
#include "flow/menu/UnlockPopups.h"
#include "platform/storage/Files.h"
#include "services/analytics/UnlockAnalytics.h"

namespace Game {
namespace {

struct UnlockWords {
    std::string title, picture, name, text;

    JSON_FIELDS(title, picture, name, text)
};

// text/unlocks.json
struct AllUnlockWords {
    UnlockWords spire, secondStage, companion, thirdStage;

    JSON_FIELDS(spire, secondStage, companion, thirdStage)
};

// A panel with a title and a picture on rays, for the rest to be added to.
SceneObject* PrizePanel(Parent popup, std::string title, Sprite picture, float height) {
    auto panel = Column(popup, Theme::Wood, {.anchor = Center, .width = 900});
    Title(panel, std::move(title));
    auto stand = Box(panel, "prize", {.height = height});
    // The rays reach past the picture but stop at 800: a stand of 520 would give 832 and gets 800,
    // while one of 380 gets 608.
    Rays(stand, std::min(height * 1.6f, 800.0f));
    // A small picture grows to at most 1.15 times its own height, so one of 200 is shown at 230
    // even on a taller stand.
    Pulse(Picture(stand, picture, {.height = std::min(height, picture.Size().y * 1.15f)}), 0.015f, 2.5f);
    return panel;
}

UIUnlockPopup& UnlockPopup(Parent scene, UIState state, const UnlockWords& words) {
    auto root = Popup(scene, std::string(state.name));
    auto panel = PrizePanel(root, words.title, words.picture, 520);
    Heading(panel, words.name);
    Label(panel, words.text);
    Spacer(panel, 0);

    auto& popup = root->Add<UIUnlockPopup>();
    popup._state = state;
    popup._btnContinue = AnswersBack(PrimaryButton(panel, "continue", "CONTINUE"));
    ShowWhile(root, state);
    return popup;
}

// Takes the button over from the popup, so UnlockPopup must have set it before.
void ReportAsStage(const UIUnlockPopup& popup, int stage) {
    auto& analytics = popup.Host().Add<StageUnlockAnalytics>();
    analytics._btnContinue = popup._btnContinue;
    analytics.stage = stage;
}

void GoalReward(SceneObject& scene) {
    // Sits on an object of its own above the popup, so hiding the popup does not switch it off.
    auto& menu = scene.CreateChild("GoalClaim").Add<UIMicroAchievementClaimMenu>();
    auto root = Popup(menu, "popup");
    auto panel = PrizePanel(root, "Goal Reached", "ui/PackCoinsMedium", 380);
    auto amount = Row(panel, {.gap = 16});
    Icon(amount, "ui/Coin", 104);
    menu.currencyAmount = Label(amount, "", {.size = Theme::HugeText, .color = Theme::Gold, .heavy = true});
    menu.claimButton = PrimaryButton(panel, "continue", "COLLECT");
    menu.claimMenuState = MenuStates::GoalClaim;
    ShowWhile(root, menu.claimMenuState);
}

} // namespace

void BuildRewardScreens(SceneObject& scene) {
    const auto words = Files::LoadContent<AllUnlockWords>("text/unlocks.json");
    const auto& spire = UnlockPopup(scene, MenuStates::FeatureUnlock, words.spire);
    spire.Host().Add<SpireUnlockPanelAnalytics>()._btnContinue = spire._btnContinue;
    ReportAsStage(UnlockPopup(scene, MenuStates::StageUnlock, words.secondStage), 1);
    UnlockPopup(scene, MenuStates::CharacterUnlock, words.companion);
    // The state has Character in its name, but what it announces is the third stage, which counts
    // as 2 because stages are numbered from zero.
    ReportAsStage(UnlockPopup(scene, MenuStates::CharacterUnlock3, words.thirdStage), 2);
    GoalReward(scene);
}

} // namespace Game
