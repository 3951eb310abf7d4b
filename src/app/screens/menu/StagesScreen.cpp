/*
 * Builds the page with the stage picker: a drifting logo, a carousel, three goals and the play
 * button. Most of it is wiring, as the UIMainMenu on the page's column receives the widgets along
 * with the level art and the goals from two config files. The stage pictures are not made here;
 * the menu gets StageView as a template and the row to put them in. Spare height on tall screens
 * goes mainly to the logo.
 */
#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "enemies/world/ScriptableLevelConfig.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/MicroAchievementController.h"
#include "flow/menu/UIMainMenu.h"
#include "flow/menu/UIMicroAchievementView.h"
#include "flow/menu/UIStageView.h"
#include "flow/ui/UIMotion.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

constexpr float StageWidth = 790, StageHeight = 643;
constexpr float GoalHeight = 250;

// Takes most of the height that a tall screen has to spare.
void DriftingLogo(Parent page) {
    auto room = Box(page, "logo", {.height = 250, .grow = 1});
    Image* logo = Picture(room, "ui/Logo", {.anchor = Stretch, .margin = Insets(60, -36, 60, 4)});
    logo->fit = ImageFit::Contain;
    auto& drift = room->Add<InfinityLoopAnimation>();
    // The component sits on the room but moves the logo's frame, so the drifting leaves the layout
    // of the column alone.
    drift.imageTransform = logo->Frame();
    drift.width = 6;
    drift.height = 10;
    drift.speed = 0.6f;
}

// Builder of the carousel's template, called with a bare object for each stage that is made from
// it.
void StageView(SceneObject& object) {
    // The cell is as wide as one step of the carousel, and the row has no gaps, so neighbouring
    // stages lie exactly one Spacing apart.
    SetPlace(object, {.width = UIStageView::Spacing, .height = StageHeight});
    auto& view = object.Add<UIStageView>();
    view._colorLocked = {0.36f, 0.33f, 0.4f, 1};
    view._levelImage = Picture(object, {}, {.width = StageWidth, .height = StageHeight});
    view._lock = Icon(object, "ui/IconLock", 150);
}

void Carousel(Parent page, UIMainMenu& menu) {
    auto window = Box(page, "carousel", {.height = StageHeight});
    menu._levelImagesContainerRoot = StageRow(window);
    // The row takes the pictures, but it is the slider around it that moves.
    menu._levelGroupRoot = menu._levelImagesContainerRoot->Parent();
    menu._levelImagesContainerPreafab = {"stage", StageView};
    menu._previous = StageArrow(window, false);
    menu._next = StageArrow(window, true);
    menu._levelTitle = Title(window, "", {.anchor = Top, .y = 84, .width = 880});
    // Faint, like the number on a print: it only matters to whoever reports a fault or edits the stages.
    menu._levelName =
        Label(window, "", {.size = 16, .color = Theme::Bone.WithAlpha(0.3f)}, {.anchor = Bottom, .x = -302, .y = 42});

    // The best time and the locked notice share this very spot, so no more than one of them should
    // be on at a time.
    const Place plaque{.anchor = Bottom, .y = -30, .height = 96, .gap = 16, .padding = Insets(32, 0)};
    menu._bestTimeArea = Row(window, Theme::Dark, plaque);
    Icon(menu._bestTimeArea, "ui/IconTrophy", 64);
    Label(menu._bestTimeArea, "BEST TIME", {.size = Theme::SmallText, .color = Theme::Bone});
    menu._surviveTimeText = Heading(menu._bestTimeArea, "");
    menu._lockedTextArea = Row(window, Theme::Dark, plaque);
    Label(menu._lockedTextArea, "Win the previous stage to unlock", {.size = 38});
}

MicroAchievementController& GoalCard(Parent row, std::string name) {
    Image* cover = Picture(row, "ui/PanelDark", {.width = 250, .height = GoalHeight});
    cover->borderScale = 0.8f;
    auto& controller = cover->Host().Add<MicroAchievementController>();
    auto& view = cover->Host().Add<UIMicroAchievementView>();
    // The cover serves as the card's background, as the sign of its state through the three
    // sprites below, and as the button that claims the reward.
    view.itemCoverImage = cover;
    view.itemCoverLockedSprite = "ui/Slot";
    view.itemCoverUnlockedSprite = "ui/CardSelected";
    view.itemCoverClaimedSprite = "ui/Card";
    view.claimButton = MakeButton(cover, std::move(name));

    view.itemImage = Icon(cover, {}, 132, {.anchor = Top, .y = 6});
    // A child of the goal's icon and of the same size, so it covers that icon exactly and shades
    // it without touching the rest of the card.
    view.itemGrayFilterImage = Icon(view.itemImage, "ui/BadgeLocked", 132);
    view.itemGrayFilterImage->color.a = 0.55f;
    view.itemLockedImage = Icon(view.itemImage, "ui/IconLock", 52, {.y = 8});
    view.itemClaimedCheckmarkImage = Icon(cover, "ui/IconCheck", 84, {.anchor = TopRight, .x = 8, .y = 12});
    // The host is kept instead of the image, so that switching it off stops the pulsing too.
    view.claimHint = NotificationDot(cover)->Host();

    view.requiredAmountText = Label(cover, "", {.size = 38, .heavy = true, .wrap = false}, {.anchor = Bottom, .y = 76});
    auto reward = Row(cover, {.anchor = Bottom, .y = 26, .gap = 6});
    Icon(reward, "ui/Coin", 48);
    view.rewardAmountText = Label(reward, "", {.size = 38, .color = Theme::Gold, .heavy = true});
    return controller;
}

void Goals(Parent page, UIMainMenu& menu) {
    // The box holds its 250 of height in the page even when the row inside it is hidden, so the
    // play button does not jump.
    auto row = Row(Box(page, "goals", {.height = GoalHeight}), {.anchor = Center, .gap = 20});
    menu._microAchievementObject = row;
    // The three cards are alike but for the names of their buttons; the field that a card is put
    // in tells the menu which goal it is for.
    menu._microAchievement05 = GoalCard(row, "goal-5");
    menu._microAchievement10 = GoalCard(row, "goal-10");
    menu._microAchievement15 = GoalCard(row, "goal-15");
}

// A gap that grows a little on tall screens: for every 100 that the logo's room gains, each of
// these gains 22.
void Breather(Parent page, float height) {
    Box(page, "spacer", {.height = height, .grow = 0.22f});
}

} // namespace

void BuildStagesScreen(SceneObject& scene) {
    // No dimming, so the backdrop stays bright, and no side margin, so the carousel can use the
    // full width.
    auto page = MenuPage(scene, "Stages", 0, 0);
    auto& menu = page->Add<UIMainMenu>();
    menu._levelArtFiles = Files::LoadContent<ScriptableLevelConfig>("config/levels.json").LevelArtFiles;
    menu._levelsData = Files::LoadContent<LevelInfoData>("config/stage-goals.json");

    DriftingLogo(page);
    Breather(page, 84);
    Carousel(page, menu);
    Spacer(page, 58);
    Goals(page, menu);
    Breather(page, 26);
    menu._btnStart = WithIcon(PrimaryButton(page, "play", "PLAY", {.width = 600, .height = 164}), "ui/IconAttack");
    menu._btnStart->label->format.size = 80;
    menu._btnStart->sound = "sfx/Start";
    Pulse(menu._btnStart, 0.015f, 3);
    Breather(page, 56);

    // The column's parent is the canvas, so the whole page comes and goes with the state.
    ShowWhile(page->Parent(), MenuStates::Stages);
}

} // namespace Game
