/*
 * Supplies the pieces that the menu screens share: page frames, balances, confetti, pulsing, rays
 * and the parts of a stage picker. The functions add objects below a given parent and set up the
 * components on them; where a caller has more to wire up, it gets the widget back.
 */
#include "app/screens/menu/MenuWidgets.h"

#include "flow/menu/UIMainMenuTopBar.h"
#include "flow/ui/UIMotion.h"
#include "platform/storage/Files.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiParticles.h"

namespace Game {
namespace {

class PageOpening : public UiElement {
public:
    static constexpr float Seconds = 0.2f;

    // Runs each time the page is switched on, so every visit starts the fade afresh.
    void OnEnable() override { _shownAt = Clock::Now(); }
    // The tint is inherited, so the whole page fades as one. After 0.1 of the 0.2 seconds the
    // alpha is multiplied by 0.55.
    void Describe(UiNode& node) override {
        // Never 0, which would let a tap through.
        node.inherited.tint.a *= Lerp(0.1f, 1.0f, static_cast<float>(Clock::Now() - _shownAt) / Seconds);
    }

private:
    double _shownAt = 0;
};

UiParticles& ConfettiCannon(Parent screen, float side, ParticleSettings settings) {
    auto& cannon = Box(screen, "cannon", {.anchor = Anchor::At(side, 0.45f)})->Add<UiParticles>();
    cannon.settings = std::move(settings);
    // Mirrors the angle for the cannon on the right: 60 degrees becomes 120, just as steep but
    // leaning the other way. The settings came by value, so the left cannon keeps its own.
    if (side > 0.5f)
        cannon.settings.direction = 180 - cannon.settings.direction;
    return cannon;
}

} // namespace

// Gives the column and not the canvas. To show or hide a page together with its dimming, callers
// go through the column's parent.
SceneObject* MenuPage(Parent scene, std::string name, float dimming, float sideMargin) {
    auto page = FullScreen(scene, std::move(name));
    page->Add<PageOpening>();
    if (dimming > 0)
        Block(page, Theme::Dim.WithAlpha(dimming));
    const Insets margin(sideMargin, MenuLayout::TopBarHeight, sideMargin, MenuLayout::TabBarHeight);
    return Column(page, {.anchor = Stretch, .margin = margin, .gap = 0});
}

void Balances(Parent row) {
    auto& bar = row->Add<UIMainMenuTopBar>();
    bar._softCurrencyText = CurrencyPill(row, "ui/Coin", "0", {.width = 300, .height = 84});
    bar._hardCurrencyText = CurrencyPill(row, "ui/Nugget", "0", {.width = 300, .height = 84});
}

ConfettiController& Confetti(Parent scene) {
    auto screen = FullScreen(scene, "Confetti", Theme::Order::Modal);
    const auto settings = Files::LoadContent<ParticleSettings>("config/menu-confetti.json");
    auto& confetti = screen->Add<ConfettiController>();
    confetti._uiParticleSystemLeft = ConfettiCannon(screen, 0, settings);
    confetti._uiParticleSystemRight = ConfettiCannon(screen, 1, settings);
    return confetti;
}

void Pulse(Parent widget, float amplitude, float radiansPerSecond) {
    auto& pulse = widget->Add<AnimateUI>();
    pulse.scaleAmplitude = amplitude;
    pulse.scaleFrequency = radiansPerSecond;
}

Image* NotificationDot(Parent corner) {
    Image* dot = Icon(corner, "ui/NotificationDot", 64, {.anchor = TopRight, .x = 8, .y = 10});
    Pulse(dot, 0.12f, 6);
    return dot;
}

void Rays(Parent parent, float size) {
    Image* rays = Icon(parent, "effects/Rays", size, {.anchor = Center});
    rays->color = Theme::Gold.WithAlpha(0.7f);
    // A turn takes 24 seconds, which is 15 degrees a second. Linear easing keeps that speed across
    // the seam between two loops.
    Tweens::Rotate(rays->Host(), -360, 24).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

SceneObject* StageRow(Parent window) {
    // Has no size, so the row fastened to its left side starts in the middle of the window.
    auto slider = Box(window, "slider", {.anchor = Center, .width = 0, .height = 0});
    return Row(slider, {.anchor = Left, .gap = 0, .name = "stages"});
}

Button* StageArrow(Parent window, bool isNext) {
    Button* arrow = isNext ? IconButton(window, "next", "ui/IconNext", {.anchor = Right, .x = -16, .width = 140})
                           : IconButton(window, "previous", "ui/IconBack", {.anchor = Left, .x = 16, .width = 140});
    arrow->sound = "sfx/Panel";
    return arrow;
}

} // namespace Game
