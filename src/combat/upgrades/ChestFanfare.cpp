/*
 * Plays the effects around the chest screen's wheel in step with the calls it receives.
 * OnChestOpening resets the picture and queues growth, rattling and bursting. OnSpinStarted cuts
 * that short if need be and makes room for the wheel, after which OnSettled and OnCardsRevealed
 * finish the show. Heart pictures follow their animator separately, through its state event.
 */
#include "combat/upgrades/ChestFanfare.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioService.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiParticles.h"

namespace Game {
namespace {

constexpr float GroundScale = 0.4f, CloseUpScale = 1.9f;
constexpr float RattleDegrees = 7, RattleSeconds = 0.07f;
constexpr int Rattles = 6;
constexpr float MoveSeconds = 0.35f;

} // namespace

void ChestFanfare::Awake() {
    heartAnimator->OnStateEntered.Subscribe(this, &ChestFanfare::OnHeartState);
}

void ChestFanfare::OnChestOpening(Sprite bigChest) {
    SceneObject& object = chest->Host();
    // Tweens left from an earlier showing would go on changing the position and scale set below.
    Tweens::Kill(object);
    object.SetLocalPosition({});
    object.SetLocalScale(GroundScale);
    chest->sprite = bigChest;
    chest->Play("closed");
    buttonLabel->SetText(revealText);
    counter->SetActive(false);
    skipHint->SetActive(true);
    spotlight->SetLocalPosition({0, -spotlightRise, 0});
    spotlight->SetLocalScale(0);
    _isOpen = false;

    _opening = Sequence(this);
    _opening.Append(Tweens::Scale(object, CloseUpScale, MoveSeconds).SetEase(Ease::OutBack));
    // The chest tips to 7 and -7 degrees in turn, six times, and then returns to 0. With the
    // growth before it, the burst comes after about 0.35 + 7 * 0.07 = 0.84 seconds.
    for (int i = 0; i < Rattles; ++i)
        _opening.Append(Tweens::Rotate(object, i % 2 == 0 ? RattleDegrees : -RattleDegrees, RattleSeconds));
    _opening.Append(Tweens::Rotate(object, 0, RattleSeconds)).AppendCallback([this] { BurstOpen(); });
}

void ChestFanfare::BurstOpen() {
    // Both the end of the sequence and the start of the spin lead here, and the flag lets the
    // coins and the sound start only once per opening.
    if (std::exchange(_isOpen, true))
        return;
    chest->Play("open");
    coins->Play();
    Tweens::Scale(*spotlight, 1, MoveSeconds);
    Engine::Get<AudioService>().Play("sfx/Coin");
}

void ChestFanfare::OnSpinStarted() {
    // Without this, a sequence still running would go on turning and scaling the chest against the
    // tweens below.
    _opening.Kill();
    BurstOpen();
    SceneObject& object = chest->Host();
    // A rattle cut short can leave the chest tilted.
    object.SetLocalRotation(0);
    Tweens::Scale(object, 1, MoveSeconds);
    Tweens::MoveLocalY(object, -chestDrop, MoveSeconds);
    Tweens::MoveLocalY(*spotlight, 0, MoveSeconds);
    counter->SetActive(true);
    wheel->SetLocalScale(0.5f);
    Tweens::Scale(*wheel, 1, MoveSeconds).SetEase(Ease::OutBack);
}

void ChestFanfare::OnSettled() {
    coins->Stop();
    skipHint->SetActive(false);
    confetti->Play();
    Engine::Get<AudioService>().Play("sfx/Reward");
}

void ChestFanfare::OnCardsRevealed() {
    buttonLabel->SetText(closeText);
}

// The heart is an image, which an animator does not drive by itself.
void ChestFanfare::OnHeartState(const std::string& state) {
    const AnimatorController& plan = heartAnimator->Controller();
    const auto entered = std::ranges::find(plan.states, state, &AnimatorController::State::name);
    // A state entered at its end shows only its last frame: a clip with first 4 and count 6 gives
    // frame 9. The return also leaves out the sparks and the sound of an explosion that was
    // skipped.
    if (heartAnimator->NormalizedTime() >= 1) {
        heart->Play("");
        if (const SpriteClip* clip = heart->sprite.FindClip(entered->clip))
            heart->frame = clip->first + clip->count - 1;
        return;
    }
    heart->Play(entered->clip);
    if (state == "Heart_Explode") {
        sparks->Play();
        Engine::Get<AudioService>().Play("sfx/PowerUp");
    }
}

} // namespace Game
