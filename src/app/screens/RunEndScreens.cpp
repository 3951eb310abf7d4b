/*
 * Builds the two popups that end a run. Both take the same path: EmblemPanel makes the crest and
 * the titled panel, Figure adds rows of statistics, AddRewards adds the two currencies, and
 * buttons close the panel. The value labels start empty and are stored in UIGameEnd or UIGameOver.
 * Each popup shows during its own run state.
 */
#include "app/screens/RunEndScreens.h"

#include "app/ui/Widgets.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIGameEnd.h"
#include "flow/ui/UIGameOver.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr float SecondsPerTurn = 40;

// An emblem before turning rays, over the titled panel that it returns.
SceneObject* EmblemPanel(Parent root, Sprite emblem, Color rayColor, const char* title) {
    auto stack = Column(root, {.anchor = Center, .y = 40, .width = 880, .gap = 10});
    auto crest = Box(stack, "crest", {.height = 440});
    // Wider and taller than the 440 of the crest, so the rays spill out of it. They come before
    // the emblem and the panel and so lie behind both.
    Image* rays = Icon(crest, "effects/Rays", 1150);
    rays->color = rayColor;
    // A full turn at even speed ends where it began, so the repeat is not seen.
    Tweens::Rotate(rays->Host(), -360, SecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::Forever);
    Picture(crest, emblem);

    auto panel = Column(stack, Theme::Parchment, {.gap = 20});
    Title(panel, title);
    return panel;
}

// Returns the empty label for the value. The caption grows to fill the row and so pushes the value
// to the far end.
TextLabel* Figure(Parent panel, Sprite icon, const char* caption) {
    auto row = Row(panel, {.gap = 18, .padding = Insets(12, 0)});
    Icon(row, icon, 76);
    Label(row, caption, {.align = Align::Start}, {.grow = 1});
    return Heading(row, "");
}

// The two tiles have equal shares of the row, and the label that is returned takes the amount.
TextLabel* Reward(Parent row, Sprite currency) {
    auto tile = Row(row, Theme::Dark, {.height = 140, .grow = 1, .gap = 16});
    Icon(tile, currency, 96);
    return Label(tile, "", {.size = Theme::TitleText, .color = Theme::Gold, .heavy = true, .wrap = false});
}

// A template, because it needs no more of the screen than the fields _txSoftCurrency and
// _txHardCurrency, which UIGameEnd and UIGameOver both have.
template <class Screen>
void AddRewards(Parent panel, Screen& screen) {
    Divider(panel);
    Label(panel, "YOUR TAKE", {.size = Theme::SmallText, .color = Theme::Faded});
    auto row = Row(panel);
    screen._txSoftCurrency = Reward(row, "ui/Coin");
    screen._txHardCurrency = Reward(row, "ui/Nugget");
    Spacer(panel, 4);
}

} // namespace

void BuildVictoryScreen(SceneObject& scene) {
    auto root = Popup(scene, "Victory", RunOrder::Menu);
    auto& screen = root->Add<UIGameEnd>();
    screen._audioVictory = "sfx/Victory";

    auto panel = EmblemPanel(root, "ui/EmblemVictory", Theme::Gold.WithAlpha(0.6f), "Victory");
    screen._txKillCount = Figure(panel, "ui/IconSkull", "Enemies slain");
    AddRewards(panel, screen);
    screen._continueButton = PrimaryButton(panel, "continue", "CONTINUE");
    ShowWhile(root, RunStates::Victory);
}

void BuildDefeatScreen(SceneObject& scene) {
    auto root = Popup(scene, "Defeat", RunOrder::Menu);
    auto& screen = root->Add<UIGameOver>();
    screen._audioDefeat = "sfx/Defeat";

    auto panel = EmblemPanel(root, "ui/EmblemDefeat", Theme::Blood.WithAlpha(0.5f), "Defeat");
    // A defeat also reports how long the run lasted; the victory panel has no such row.
    screen._txPlayedTime = Figure(panel, "ui/IconClock", "Time survived");
    screen._txKillCount = Figure(panel, "ui/IconSkull", "Enemies slain");
    AddRewards(panel, screen);
    auto buttons = Row(panel);
    screen.quit = SecondaryButton(buttons, "quit", "MENU", {.grow = 1});
    screen.restart = PrimaryButton(buttons, "restart", "RETRY", {.grow = 1});
    ShowWhile(root, RunStates::Defeat);
}

} // namespace Game
