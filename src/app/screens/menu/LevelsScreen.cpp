#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "flow/menu/UIMainMenuLevels.h"
#include "flow/menu/UIStageView.h"

namespace Game {

void BuildLevelsScreen(SceneObject& scene) {
    auto screen = FullScreen(scene, "Levels", Theme::Order::Page - 1);
    Backdrop(screen, "ui/MenuBackdrop")->blocksTaps = true;
    auto& levels = screen->Add<UIMainMenuLevels>();
    Balances(Row(screen, {.anchor = TopLeft, .x = 44, .height = MenuLayout::TopBarHeight, .gap = 40}));

    auto column = Column(screen, {.anchor = Across, .gap = 48});
    Title(column, "Choose a Trail", {.width = 820});
    auto window = Box(column, "carousel", {.height = 660});
    auto row = StageRow(window);
    levels._levelGroupRoot = row->Parent();
    for (const char* picture : {"ui/StageDesert", "ui/StageTown", "ui/StageCanyon"}) {
        auto cell = Box(row, "cell", {.width = UIStageView::Spacing, .height = 660});
        levels._btnStart.push_back(MakeButton(Picture(cell, picture, {.width = 790}), "stage"));
    }
    levels._previous = StageArrow(window, false);
    levels._next = StageArrow(window, true);
    levels._btnHunt = PrimaryButton(column, "hunt", "HUNT", {.width = 600});

    // Above the spire's page, which it has to close again.
    auto corner = FullScreen(screen, "corner", 20);
    levels._btnSpire = IconButton(corner, "spire", "ui/IconSpire", {.anchor = TopRight, .x = -20, .y = -10});
}

} // namespace Game
