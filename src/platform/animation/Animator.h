#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"

namespace Platform {

class SpriteRenderer;

// Runs a state machine on engine time, after the routines of each frame. In a frame it does one of three things: enters
// the initial state, takes one transition, or updates the state that it is in. Disabling it holds it where it is;
// deactivating its object resets it, parameters included.
class Animator final : public Component {
public:
    // With the state's name, after its behaviours have been told.
    Event<const std::string&> OnStateEntered;

    // Clips play on the given sprite, or else on the first one on or below the object.
    explicit Animator(AnimatorController controller = {}, SpriteRenderer* sprite = nullptr);

    const AnimatorController& Controller() const { return *_controller; }
    // Starts over in the new controller's initial state.
    void SetController(AnimatorController controller);

    float Speed() const { return _speed; }
    // Also the speed of the clips. At 0 the machine stands still altogether.
    void SetSpeed(float speed);

    // A parameter that was never set reads as 0 or false.
    float GetFloat(AnimatorId parameter) const;
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(AnimatorId parameter, float value);
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    // Stays set until a transition takes it.
    void SetTrigger(AnimatorId trigger) { SetBool(trigger, true); }
    void ResetTrigger(AnimatorId trigger) { SetBool(trigger, false); }

    // Enters that state at the next update, that far into it; does nothing when there is no such state.
    void Play(AnimatorId state, float normalizedTime = 0);
    bool HasState(AnimatorId state) const { return _controller->IndexOf(state) >= 0; }
    bool IsInState(AnimatorId state) const { return _state >= 0 && _controller->states[_state].id == state; }
    // Empty before the first update.
    std::string_view StateName() const;
    // How many times over the present state has played.
    float NormalizedTime() const;
    // In seconds.
    float LengthOf(const AnimatorController::State& state) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorRunner;

    struct Parameter {
        AnimatorId id;
        float value;
    };
    // Shared so that a behaviour outlasts its own call to SetController.
    using Behaviours = std::shared_ptr<std::vector<std::vector<std::unique_ptr<StateBehaviour>>>>;

    void Advance(float seconds);
    bool Holds(const AnimatorController::Transition& transition) const;
    void Enter(int state, float normalizedTime);
    bool Tell(void (StateBehaviour::*callback)(Animator&));
    float StateSpeed() const;
    void ApplySpeed();
    SpriteRenderer* ClipSprite() const;

    std::shared_ptr<const AnimatorController> _controller;
    Behaviours _behaviours; // by state
    std::vector<Parameter> _parameters;
    Ref<SpriteRenderer> _sprite;
    int _state = -1, _requestedState = -1;
    float _stateTime = 0, _requestedTime = 0;
    float _speed = 1;
    bool _isListed = false;
};

} // namespace Platform
