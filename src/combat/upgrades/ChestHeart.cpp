/*
 * Listens to the animator's state changes and carries each over to the image, as a running clip or
 * as a still.
 */
#include "combat/upgrades/ChestHeart.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"

namespace Game {

void ChestHeart::Awake() {
    animator->OnStateEntered.Subscribe(this, &ChestHeart::OnStateEntered);
}

void ChestHeart::OnStateEntered(const std::string& state) {
    const AnimatorController& plan = animator->Controller();
    const auto entered = std::ranges::find(plan.states, state, &AnimatorController::State::name);
    if (animator->NormalizedTime() < 1)
        return picture->Play(entered->clip);
    picture->Play("");
    // The last frame is counted from the clip's start: first 4 and count 6 give 9.
    if (const SpriteClip* clip = picture->sprite.FindClip(entered->clip))
        picture->frame = clip->first + clip->count - 1;
}

} // namespace Game
