/*
 * Adds two things to the plain joystick: it lets go when the game pauses, and each frame it sets
 * the opacity of its pictures by whether the thumb is near the hero on the screen.
 */
#include "combat/characters/FloatingJoystick.h"

#include "combat/characters/PlayerService.h"
#include "core/time/TimeService.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Game {
namespace {

constexpr float BaseAlphaOverHero = 0.22f, KnobAlphaOverHero = 0.6f;
constexpr float HeroHalfHeight = 60; // layout pixels

} // namespace

void FloatingJoystick::Awake() {
    Joystick::Awake();
    Services::Get<TimeService>().IsPaused.Subscribe(this, [this](bool isPaused) {
        if (isPaused)
            Release();
    });
}

void FloatingJoystick::LateUpdate() {
    if (!base || !knob)
        return;
    // Without a finger there is no thumb position, so both pictures return to full opacity.
    const std::optional<Vec2> thumb = FingerAt();
    const bool isOverHero = thumb && IsOverHero(*thumb);
    base->color.a = isOverHero ? BaseAlphaOverHero : 1;
    knob->color.a = isOverHero ? KnobAlphaOverHero : 1;
}

bool FloatingJoystick::IsOverHero(Vec2 point) const {
    const Camera* camera = Camera::Main();
    if (!camera || !background)
        return false;
    const Vec2 hero = ToVec2(camera->WorldToScreen(ToVec3(Services::Get<PlayerService>().PlayerPosition.Value())));
    // The base counts as a circle. If it is 200 wide, the limit is 100 + 60 = 160, so a thumb 150
    // away from the hero fades it.
    const float baseRadius = background->ScreenRect().Size().x / 2;
    return Distance(hero, point) < baseRadius + HeroHalfHeight;
}

} // namespace Game
