/*
 * Takes a chest from its closed state to the start of the reward wheel. OpenChest stores the
 * callback, pauses the game and sends the camera; on arrival the chest opens, its screen appears
 * and a 2-second wait begins. Either that wait or SkipAnimation leads to OpenSpin, which starts
 * the wheel, calls back and returns the pause button.
 */
#include "combat/pickups/ChestController.h"

#include <array>

#include "combat/camera/CameraManager.h"
#include "combat/upgrades/UIChestController.h"
#include "core/currency/GameRunCurrencyService.h"
#include "core/time/TimeService.h"
#include "flow/GameProgression.h"
#include "flow/ui/UIGameplayController.h"
#include "flow/ui/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr float CameraSeconds = 0.5f;
constexpr float ArrowRise = 0.5f, ArrowSeconds = 0.5f;
constexpr float BaseAnimatorSpeed = 1, SkipSpeedUp = 10;

struct Grade {
    int rewards, leastCoins, mostCoins;
    const char* sprite;
};

const Grade& GradeOf(ChestType type) {
    static constexpr std::array<Grade, 3> Grades{{
        {1, 25, 75, "pickups/ChestBronze"},
        {2, 50, 150, "pickups/ChestSilver"},
        {3, 100, 300, "pickups/ChestGold"},
    }};
    static constexpr Grade Plain{1, 25, 25, "pickups/Chest"};
    const auto index = static_cast<std::size_t>(type);
    // Any value past the third grade falls back to the plain chest, with one reward and exactly 25
    // coins.
    return index < Grades.size() ? Grades[index] : Plain;
}

UIChestController& ChestUI() {
    // The cast is to a reference, so a screen of another type throws std::bad_cast.
    return dynamic_cast<UIChestController&>(*UIManager::Instance()->chestUI);
}

UIGameplayController& GameplayUI() {
    return *UIManager::Instance()->gameplayUI;
}

} // namespace

void ChestController::Initialize(ChestType type, bool isDrop) {
    chestType = type;
    // Undoes the tenfold speed that SkipAnimation may have left from an earlier use.
    _animator->SetSpeed(BaseAnimatorSpeed);
    _animator->ResetTrigger("Open");
    _spriteRenderer->SetSprite(GradeOf(type).sprite);
    _spriteRenderer->Play("closed");

    SceneObject& arrow = _arrow->Host();
    arrow.SetActive(isDrop);
    arrow.SetLocalPosition({});
    _arrowTween.Kill();
    if (isDrop)
        _arrowTween = Tweens::MoveLocalY(arrow, ArrowRise, ArrowSeconds)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(Tween::Forever, LoopType::Yoyo);
}

int ChestController::RewardCount() const {
    return GradeOf(chestType).rewards;
}

int ChestController::RewardCoin() const {
    const Grade& grade = GradeOf(chestType);
    // The + 1 counts mostCoins in, taking the upper end as exclusive: the first grade asks for 25
    // up to 76 and can give 75.
    return Random::Range(grade.leastCoins, grade.mostCoins + 1);
}

void ChestController::OpenChest(std::function<void()> onOpenChest) {
    _onOpenChest = std::move(onOpenChest);
    _arrow->Host().SetActive(false);
    GameplayUI().TogglePauseButton(false);
    Services::Get<TimeService>().RequestPause(this);
    GameProgression::Instance()->OnChestPickUp();
    Services::Get<GameRunCurrencyService>().AddChestOpenTracking();
    const auto onArrival = [chest = Ref<ChestController>(this)] { chest->OnCameraArrived(); };
    CameraManager::Instance()->MoveTo(Host(), CameraSeconds, onArrival, /*followAfter=*/false);
}

void ChestController::OnCameraArrived() {
    _animator->SetTrigger("Open");
    UIChestController& screen = ChestUI();
    screen.PrepareUI(*this);
    screen.ToggleSkipButton(true);
    screen.Open();
    // The game is paused by now, so a wait on the game's clock would not run out.
    _chestDelayedOpenTween = Tweens::DelayedCall(this, SpinStartDelay, [this] { OpenSpin(); });
}

void ChestController::SkipAnimation() {
    _animator->SetSpeed(_animator->Speed() * SkipSpeedUp);
    _chestDelayedOpenTween.Kill();
    OpenSpin();
}

void ChestController::OpenSpin() {
    // Taking the callback out marks the chest as opened, so a second arrival here does nothing.
    // OpenChest therefore needs a callback that is not empty, or the wheel never starts.
    const std::function<void()> onOpenChest = std::exchange(_onOpenChest, nullptr);
    if (!onOpenChest)
        return;
    ChestUI().StartSpin();
    onOpenChest();
    GameplayUI().TogglePauseButton(true);
}

} // namespace Game
