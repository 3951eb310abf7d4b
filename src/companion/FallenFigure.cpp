/*
 * When the companion dies, puts a new object at her position with the look of the living sprite,
 * plays the death animation on it, and removes it after a pause and a fade.
 */
#include "companion/FallenFigure.h"

#include "combat/characters/ICharacter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {
constexpr float LyingSeconds = 2.5f, FadingSeconds = 0.8f;
}

void FallenFigure::Awake() {
    Host().Get<ICharacter>()->OnDeath().Register<&FallenFigure::Fall>(this);
}

void FallenFigure::Fall() {
    SceneObject& object = CreateObject("FallenCompanion");
    object.SetPosition(Host().Position());
    auto& figure = object.Add<SpriteRenderer>(_living->GetSprite());
    figure.flipX = _living->flipX;
    figure.sortOffset = _living->sortOffset;
    figure.Play("death");

    // Destroying comes last because the fade writes through a reference to the figure; 2.5 + 0.8
    // puts it 3.3 seconds after the fall.
    Sequence(object, TweenClock::Game)
        .AppendInterval(LyingSeconds)
        .Append(Tweens::To(figure, 1.0f, 0.0f, FadingSeconds, [&figure](float alpha) { figure.color.a = alpha; }))
        .AppendCallback([&object] { Destroy(object); });
}

} // namespace Game
