#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "app/ui/PopIn.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UIMainMenuLevels.h"
#include "flow/menu/UIStageView.h"

namespace Game {

void BuildLevelsScreen(SceneObject& scene) {
    // Beneath the spire that its switch opens over it.
    auto screen = FullScreen(scene, "Levels", Theme::Order::Page - 1);
    screen->Add<PopIn>(1.0f);
    auto& levels = screen->Add<UIMainMenuLevels>();
    levels._gameSpireState = MenuStates::SpireOverLevels;

    const Insets margin(0, MenuLayout::TopBarHeight, 0, MenuLayout::TabBarHeight);
    auto column = Column(screen, {.anchor = Stretch, .margin = margin, .gap = 48});
    Spacer(column);
    Title(column, "Choose a Trail", {.width = 820});
    auto window = Box(column, "carousel", {.height = 660});
    auto row = StageRow(window);
    levels._levelGroupRoot = row->Parent();
    for (const char* picture : {"ui/StageDesert", "ui/StageTown", "ui/StageCanyon"}) {
        auto cell = Box(row, "cell", {.width = UIStageView::Spacing, .height = 660});
        levels._btnStart.push_back(MakeButton(Picture(cell, picture, {.width = 790}), "stage"));
        levels._btnStart.back()->sound = "sfx/Start";
    }
    levels._previous = StageArrow(window, false);
    levels._next = StageArrow(window, true);
    levels._btnHunt = WithIcon(PrimaryButton(column, "hunt", "HUNT", {.width = 600, .height = 164}), "ui/IconAttack");
    levels._btnHunt->sound = "sfx/Start";
    Pulse(levels._btnHunt, 0.015f, 3);
    Spacer(column);

    // The spire that the switch opens is meant for the menu's own backdrop, not for this page.
    auto cover = FullScreen(screen, "spire-cover", 1);
    Backdrop(cover, "ui/MenuBackdrop")->blocksTaps = true;
    ShowWhile(cover, MenuStates::SpireOverLevels);
    // In front of the spire, which it has to close again; in the top bar.
    auto corner = FullScreen(screen, "spire-switch", 2);
    const Place place{.anchor = TopRight, .x = -44, .y = -8};
    levels._btnSpire = IconButton(corner, "levels-spire", "ui/IconSpire", place);
    levels._btnSpire->sound = "sfx/Panel";
    levels._btnSpireLock = IconButton(corner, "levels-spire-locked", "ui/IconLock", place);
    levels._btnSpireLock->sound = {};

    ShowWhile(screen, MenuStates::Levels);
}

} // namespace Game
