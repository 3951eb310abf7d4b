/*
 * Turns the laid-out interface into plain lists of texts and controls that can be searched. The
 * queries for texts and controls refresh the UI system and then walk its nodes, in drawing order
 * for texts and backwards for controls. The finders take the first match in such a control list,
 * which makes it the frontmost.
 */
#include "platform/ui/UiInspector.h"

#include "platform/base/Text.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"

namespace Platform::UiInspector {
namespace {

// The label's own alpha is tested apart from the node's visibility, which covers the inherited
// tint and the clip.
void AddTexts(const UiNode& node, std::vector<std::string>& texts) {
    for (UiElement* element : node.elements) {
        const TextLabel* label = element->As<TextLabel>();
        if (label && label->color.a > 0 && node.IsVisible() && !label->Text().empty())
            texts.push_back(label->PlainText());
    }
}

// A control inside another keeps its labels to itself.
void AddLabels(const UiNode& node, std::vector<std::string>& labels) {
    AddTexts(node, labels);
    for (const UiNode* child : node.children)
        if (!child->own.control)
            AddLabels(*child, labels);
}

// Kind narrows the list to one type of control; Control itself lets them all through.
template <class Kind>
std::vector<ControlView> ViewsOf() {
    const UiTree& tree = UiSystem::Get().Refresh();
    std::vector<ControlView> views;
    for (const UiNode* node : tree.Nodes() | std::views::reverse) {
        Control* control = node->own.control;
        if (!control || !control->As<Kind>() || !node->IsVisible())
            continue;
        ControlView& view = views.emplace_back();
        view.name = control->Host().name;
        AddLabels(*node, view.labels);
        // If a button spans 0 to 100 in height and its clip starts at 60, the area is 60 to 100
        // and the middle to tap is at 80, not 50.
        view.area = node->ScreenRect().Intersection(node->clip);
        // A hit on a plain graphic inside the control counts as the control itself, while a nested
        // control in the middle makes the outer one covered.
        view.covered = tree.ControlAt(view.Center()) != control;
        view.interactable = control->IsInteractable();
    }
    return views;
}

template <class Match>
std::optional<ControlView> First(const std::vector<ControlView>& views, Match match) {
    // The match is copied out, because the list may be a temporary that ends with the caller's
    // statement.
    const auto found = std::ranges::find_if(views, match);
    return found == views.end() ? std::nullopt : std::optional(*found);
}

bool AnyContains(const std::vector<std::string>& texts, std::string_view piece) {
    return std::ranges::any_of(texts, [&](const std::string& text) { return Contains(text, piece); });
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const UiNode* node : UiSystem::Get().Refresh().Nodes())
        AddTexts(*node, texts);
    return texts;
}

bool ShowsText(std::string_view piece) {
    return AnyContains(VisibleTexts(), piece);
}

std::vector<ControlView> VisibleControls() {
    return ViewsOf<Control>();
}

std::optional<ControlView> FindByName(std::string_view name) {
    return First(VisibleControls(), [&](const ControlView& view) { return view.name == name; });
}

std::optional<ControlView> FindByLabel(std::string_view text) {
    const std::vector<ControlView> views = VisibleControls();
    // With "Play again" in front of "Play", asking for "Play" gives the second: the whole list is
    // searched for an exact label before any partial match is considered.
    if (auto exact = First(views, [&](const ControlView& view) { return std::ranges::count(view.labels, text) > 0; }))
        return exact;
    return First(views, [&](const ControlView& view) { return AnyContains(view.labels, text); });
}

std::optional<ControlView> FindJoystick() {
    // The test accepts everything, so this is the frontmost visible joystick, or nothing if the
    // list is empty.
    return First(ViewsOf<Joystick>(), [](const ControlView&) { return true; });
}

bool IsTextFieldFocused() {
    return UiSystem::Get().FocusedField() != nullptr;
}

} // namespace Platform::UiInspector
