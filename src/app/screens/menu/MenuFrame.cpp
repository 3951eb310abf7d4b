#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "app/ui/PopIn.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UIMainMenuBar.h"
#include "platform/storage/Files.h"
#include "platform/tween/Tweens.h"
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
    Spacer(row);
    Button* settings = IconButton(row, "settings", "ui/IconSettings");
    settings->OnClick.Subscribe(settings, [] { Services::Get<UIStateService>().SetState(MenuStates::Settings, true); });
}

// Its lowest part hangs below the screen.
Button* TabButton(Parent row, std::string name, Sprite icon, std::string caption) {
    Image* plate = Picture(row, "ui/Tab", {.width = 300, .height = MenuLayout::TabBarHeight + 8, .grow = 1});
    plate->Frame().pivot.y = 0;
    Picture(plate, "ui/TabSelected", {.anchor = Stretch, .name = "Immovable"});
    Icon(plate, icon, 108, {.anchor = Bottom, .y = 78, .name = "Movable"});
    Label(plate, std::move(caption), {.size = 38, .heavy = true}, {.anchor = Bottom, .y = 30});
    return MakeButton(plate, std::move(name));
}

// For a moment after each tap, says how the tab is opened. A tap on another tab puts it away, so that it never covers
// the page that opens.
void ExplainLock(Parent bars, Button& tab, UIMainMenuBar& bar) {
    constexpr float ReadingSeconds = 2.5f;
    SceneObject& note =
        *Row(bars, Theme::Dark,
             {.anchor = BottomRight, .x = -14, .y = MenuLayout::TabBarHeight + 8, .padding = Insets(32, 20)});
    Label(note, "Opens once you have won or lost a run", {.size = 38, .wrap = false});
    note.Add<PopIn>();
    note.SetActive(false);
    tab.OnClick.Subscribe(&note, [&note] {
        note.SetActive(true);
        Tweens::Kill(note);
        Tweens::DelayedCall(&note, ReadingSeconds, [&note] { note.SetActive(false); });
    });
    for (Button* other : bar.buttons)
        if (other)
            other->OnClick.Subscribe(&note, [&note] { note.SetActive(false); });
}

void TabBar(Parent bars) {
    Block(bars, Theme::Ink, {.anchor = BottomEdge, .height = 150});
    auto row = Row(bars, {.anchor = BottomEdge, .y = -16, .gap = 14, .padding = Insets(14, 0), .align = Align::End});
    auto& bar = row->Add<UIMainMenuBar>();
    bar.growScaleArray.fill(1.05f);
    bar.moveUpDistanceArray.fill(10);
    bar._shopState = MenuStates::Shop;
    bar._mainMenuLevelsState = MenuStates::Stages;
    bar._gameSpireState = MenuStates::Spire;
    bar.buttons[UIMainMenuBar::ShopTab] = TabButton(row, "tab-shop", "ui/IconShop", "SHOP");
    bar.buttons[UIMainMenuBar::StagesTab] = TabButton(row, "tab-stages", "ui/IconStages", "STAGES");
    bar.buttons[UIMainMenuBar::SpireTab] = TabButton(row, "tab-spire", "ui/IconSpire", "SPIRE");
    bar.SpireButtonUnlocked = bar.buttons[UIMainMenuBar::SpireTab]->Host();

    Button* locked = TabButton(row, "tab-spire-locked", "ui/IconLock", "SPIRE");
    locked->sound = "sfx/Refusal";
    locked->Host().FindChild("Immovable")->SetActive(false);
    ExplainLock(bars, *locked, bar);
    bar.SpireButtonLocked = locked->Host();
}

} // namespace

void BuildMenuFrame(SceneObject& scene) {
    MenuBackdrop(scene);
    auto bars = FullScreen(scene, "Bars", MenuLayout::BarsOrder);
    TopBar(bars);
    TabBar(bars);
}

} // namespace Game
