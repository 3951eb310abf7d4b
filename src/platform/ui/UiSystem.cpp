/*
 * Connects the frame's input, the registered canvases and the drawing. In the interface phase keys
 * are routed first, then touches, then the wheel. Hit tests and drawing go through a refresh that
 * rebuilds the tree, so each sees what earlier handlers have changed. The focused field and the
 * joystick pushed by keys are remembered from frame to frame.
 */
#include "platform/ui/UiSystem.h"

#include "platform/render/Overlay.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/ScrollView.h"

namespace Platform {
namespace {

constexpr float PixelsPerWheelNotch = 140;

} // namespace

UiSystem::UiSystem() : _input(Engine::Get<Input>()) {
    Renderer::Get().OnDrawInterface.Subscribe(this, &UiSystem::Draw);
}

void UiSystem::Register(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

const UiTree& UiSystem::Refresh() {
    // References that no longer hold a canvas must go before the loops below dereference the rest.
    std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    _roots.clear();
    int lowestShown = std::numeric_limits<int>::min();
    // A canvas inside another is no root: the tree reaches it through its parent, and listing it
    // here would collect it twice.
    const auto isRoot = [](const Canvas& canvas) {
        const SceneObject* parent = canvas.Host().Parent();
        return canvas.IsActiveAndEnabled() && !(parent && parent->GetInParents<Canvas>());
    };
    // The highest hiding canvas has to be known before any root is chosen. With orders 0, 10 and
    // 20, where 10 hides what is behind, 10 and 20 remain. If none hides, the lowest int lets
    // every root through.
    for (const Canvas* canvas : _canvases)
        if (canvas->hidesBehind && isRoot(*canvas))
            lowestShown = std::max(lowestShown, canvas->sortingOrder);
    for (const Canvas* canvas : _canvases)
        if (isRoot(*canvas) && canvas->sortingOrder >= lowestShown)
            _roots.push_back(&canvas->Host());
    _tree.Build(_roots, Screen::Bounds());
    return _tree;
}

void UiSystem::Draw(DrawList& list) {
    for (const UiNode* node : Refresh().Nodes()) {
        if (!node->IsVisible())
            continue;
        list.PushClip(node->clip);
        for (UiElement* element : node->elements)
            element->Draw(list, *node);
        list.PopClip();
    }
}

void UiSystem::SetFocusedField(InputField* field) {
    _focusedField = field;
}

void UiSystem::OnFrame(FramePhase phase) {
    if (phase != FramePhase::Interface)
        return;
    RouteKeys();
    RouteTouches();
    RouteWheel();
    // Set last, since both keys and touches can change the focus.
    _input.wantsText = FocusedField() != nullptr;
}

Control* UiSystem::ControlAt(Vec2 point) {
    // A point that the overlay covers reaches no control, whatever lies beneath it.
    return Overlay::Covers(point) ? nullptr : Refresh().ControlAt(point);
}

void UiSystem::RouteTouches() {
    for (const Touch& touch : _input.Touches()) {
        if (touch.phase != TouchPhase::Began) {
            _pointers.Follow(touch);
            continue;
        }
        Control* target = ControlAt(touch.position);
        // Focus is dropped before the press is passed on, so that a focus set by the press itself
        // is kept.
        if (target != FocusedField())
            _focusedField = nullptr;
        _pointers.Press(touch, target);
    }
}

void UiSystem::RouteWheel() {
    // A still wheel skips the hit test, which would lay out the whole interface.
    const Control* target = _input.WheelNotches() == 0 ? nullptr : ControlAt(_input.WheelPosition());
    ScrollView* view = target ? target->Host().GetInParents<ScrollView>() : nullptr;
    if (view && view->IsInteractable())
        view->ScrollBy(-_input.WheelNotches() * PixelsPerWheelNotch);
}

void UiSystem::RouteKeys() {
    for (const Keystroke& stroke : _input.Keystrokes()) {
        const bool isBack = stroke == Keystroke(Key::Escape) || stroke == Keystroke(Key::Back);
        // One step back a press: a field that has the focus gives it up, and only the next press leaves the screen.
        if (_focusedField && _focusedField->IsInteractable()) {
            _focusedField->Type(stroke);
            if (isBack)
                continue;
        }
        // The button is looked up for each stroke, so a second press in the same frame finds
        // whatever is in front after the first click.
        if (isBack)
            if (Button* button = ReachableBackButton())
                button->Click();
    }

    // While a field has the focus the direction counts as zero, so keys used for typing do not
    // steer.
    const Vec2 direction = _focusedField ? Vec2() : _input.KeyDirection();
    Joystick* joystick = direction == Vec2() ? nullptr : ReachableJoystick();
    // A joystick that the keys no longer push, or that can no longer be reached, gets a zero push
    // so that it does not hold the last direction.
    if (_keyedJoystick && _keyedJoystick != joystick)
        _keyedJoystick->PushByKeys({});
    _keyedJoystick = joystick;
    if (joystick)
        joystick->PushByKeys(direction);
}

Joystick* UiSystem::ReachableJoystick() {
    // Nodes run back to front, so among several reachable joysticks the rearmost is taken.
    for (const UiNode* node : Refresh().Nodes()) {
        Joystick* joystick = node->own.control ? node->own.control->As<Joystick>() : nullptr;
        if (joystick && joystick->IsInteractable() && _tree.ControlAt(node->ScreenRect().Center()) == joystick)
            return joystick;
    }
    return nullptr;
}

// The frontmost, so that the popup on top closes first.
Button* UiSystem::ReachableBackButton() {
    // One refresh serves the whole search; the hit tests below ask the tree it built instead of
    // laying out again for each button.
    const auto nodes = Refresh().Nodes();
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        Button* button = (*node)->own.control ? (*node)->own.control->As<Button>() : nullptr;
        if (button && button->answersBack && button->IsInteractable() && (*node)->IsVisible() &&
            _tree.ControlAt((*node)->ScreenRect().Center()) == button)
            return button;
    }
    return nullptr;
}

} // namespace Platform
