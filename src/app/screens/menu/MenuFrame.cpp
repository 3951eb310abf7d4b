/*
 * Builds what surrounds the pages of the main menu: a backdrop, the balances along the top and the
 * tabs along the bottom. It makes two full-screen canvases, one ordered behind the pages and one
 * in front of them, so that a page appears between the two. The tab bar is told which state each
 * tab leads to, and config/menu.json decides which of two stage pickers lies behind the middle
 * one.
 */
#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UIMainMenuBar.h"
#include "platform/storage/Files.h"
#include "platform/ui/UiParticles.h"

namespace Game {
namespace {

void MenuBackdrop(Parent scene) {
    auto screen = FullScreen(scene, "Backdrop", MenuLayout::BackdropOrder);
    Backdrop(screen, "ui/MenuBackdrop");
    // Quietens the scenery behind the controls, and leaves the sky bright.
    Picture(screen, Sprite::Glow(), {.anchor = Anchor{{-1, -0.3f}, {2, 0.9f}}})->color = Theme::Dim.WithAlpha(0.9f);
    Box(screen, "embers")->Add<UiParticles>().settings =
        Files::LoadContent<ParticleSettings>("config/title-embers.json");
}

void TopBar(Parent bars) {
    auto row =
        Row(bars, {.anchor = TopEdge, .height = MenuLayout::TopBarHeight, .gap = 40, .padding = Insets(44, 0, 20, 0)});
    Balances(row);
}

// Its lowest part hangs below the screen.
Image* TabPlate(Parent row, Sprite icon, std::string caption, const char* name = nullptr) {
    Image* plate =
        Picture(row, "ui/Tab", {.width = 300, .height = MenuLayout::TabBarHeight + 8, .grow = 1, .name = name});
    // Scaling works from the pivot, so a plate that grows does so upwards and keeps its foot in
    // place.
    plate->Frame().pivot.y = 0;
    // TabBar looks this child up by its name to switch it off on the locked plate, so the two must
    // change together.
    Picture(plate, "ui/TabSelected", {.anchor = Stretch, .name = "Immovable"});
    Icon(plate, icon, 108, {.anchor = Bottom, .y = 78, .name = "Movable"});
    Label(plate, std::move(caption), {.size = 38, .heavy = true}, {.anchor = Bottom, .y = 30});
    return plate;
}

Button* TabButton(Parent row, std::string name, Sprite icon, std::string caption) {
    return MakeButton(TabPlate(row, icon, std::move(caption)), std::move(name));
}

struct MenuLayoutConfig {
    std::string stagesPage;

    JSON_FIELDS(stagesPage)
};

// The configured name must match one of the two states exactly; otherwise the exception stops the
// building of the menu.
UIState StagesPage() {
    const std::string page = Files::LoadContent<MenuLayoutConfig>("config/menu.json").stagesPage;
    for (const UIState state : {MenuStates::Stages, MenuStates::Levels})
        if (page == state.name)
            return state;
    throw std::runtime_error("config/menu.json: stagesPage is neither Stages nor Levels but " + page);
}

void TabBar(Parent bars) {
    Block(bars, Theme::Ink, {.anchor = BottomEdge, .height = 150});
    // The plates are 208 high and the row hangs 16 below the edge, so 192 shows, just short of the
    // 200 that pages keep clear.
    auto row = Row(bars, {.anchor = BottomEdge, .y = -16, .gap = 14, .padding = Insets(14, 0), .align = Align::End});
    auto& bar = row->Add<UIMainMenuBar>();
    bar.growScaleArray.fill(1.05f);
    bar.moveUpDistanceArray.fill(10);
    bar._shopState = MenuStates::Shop;
    bar._mainMenuLevelsState = StagesPage();
    bar._gameSpireState = MenuStates::Spire;
    bar.buttons[UIMainMenuBar::ShopTab] = TabButton(row, "tab-shop", "ui/IconShop", "SHOP");
    bar.buttons[UIMainMenuBar::StagesTab] = TabButton(row, "tab-stages", "ui/IconStages", "STAGES");
    bar.buttons[UIMainMenuBar::SpireTab] = TabButton(row, "tab-spire", "ui/IconSpire", "SPIRE");
    bar.SpireButtonUnlocked = bar.buttons[UIMainMenuBar::SpireTab]->Host();

    // In the spire's place until it is unlocked: the same plate, with a lock, that does nothing.
    SceneObject& locked = TabPlate(row, "ui/IconLock", "SPIRE", "tab-spire-locked")->Host();
    locked.FindChild("Immovable")->SetActive(false);
    bar.SpireButtonLocked = locked;
}

} // namespace

void BuildMenuFrame(SceneObject& scene) {
    MenuBackdrop(scene);
    auto bars = FullScreen(scene, "Bars", MenuLayout::BarsOrder);
    TopBar(bars);
    TabBar(bars);
}

} // namespace Game
