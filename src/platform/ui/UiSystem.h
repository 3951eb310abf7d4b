#pragma once

#include "platform/scene/Engine.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiTree.h"

namespace Platform {

class Button;
class Canvas;
class InputField;
class Joystick;

// Runs the interface: hands the frame's input to the controls, lays out the shown canvases and draws them. The first
// canvas makes it.
class UiSystem : public Module {
public:
    UiSystem();

    static UiSystem& Get() { return Engine::Get<UiSystem>(); }

    void Register(Canvas& canvas);
    // Lays everything out now, as drawing does anyway. The result is good until the end of the frame.
    const UiTree& Refresh();
    void Draw(DrawList& list);

    InputField* FocusedField() const { return _focusedField; }
    void SetFocusedField(InputField* field);

    void OnFrame(FramePhase phase) override;

private:
    Control* ControlAt(Vec2 point);
    void RouteTouches();
    void RouteWheel();
    void RouteKeys();
    Joystick* ReachableJoystick();
    Button* ReachableBackButton();

    Input& _input;
    std::vector<Ref<Canvas>> _canvases; // in the order they woke
    std::vector<SceneObject*> _roots;
    UiTree _tree;
    PointerRouter _pointers;
    Ref<InputField> _focusedField;
    Ref<Joystick> _keyedJoystick;
};

} // namespace Platform
