/*
 * Answers what can be seen and tapped, joining the interface that UiInspector reports with the
 * debug overlay's items. Nothing is kept between calls: each one looks afresh, so an answer may be
 * stale after the next frame. FindControl asks the overlay first, since it lies above the
 * interface, and CanTap rests on its result.
 */
#include "playtest/Eyes.h"

#include "flow/SceneTransitionManager.h"
#include "platform/base/Text.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneLoader.h"

namespace Playtest {
using namespace Platform;

namespace {

std::optional<ControlView> FindOverlayControl(std::string_view label) {
    // Reversed, so that of two controls with one label the item listed later wins.
    for (const Overlay::Item& item : Overlay::Items() | std::views::reverse)
        if (item.isControl && item.label == label)
            return ControlView{.labels = {item.label}, .area = item.area};
    return std::nullopt;
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts = UiInspector::VisibleTexts();
    for (const Overlay::Item& item : Overlay::Items())
        texts.push_back(item.label);
    return texts;
}

bool IsTextVisible(std::string_view piece) {
    return std::ranges::any_of(VisibleTexts(), [piece](const std::string& text) { return Contains(text, piece); });
}

std::optional<ControlView> FindControl(std::string_view labelOrName) {
    if (std::optional<ControlView> control = FindOverlayControl(labelOrName))
        return control;
    std::optional<ControlView> control = labelOrName.starts_with('@') ? UiInspector::FindByName(labelOrName.substr(1))
                                                                      : UiInspector::FindByLabel(labelOrName);
    // Only the center counts, which is where Tap presses: a control with just an edge under the
    // overlay is not marked.
    if (control && Overlay::Covers(control->Center()))
        control->covered = true;
    return control;
}

bool CanTap(std::string_view labelOrName) {
    const std::optional<ControlView> control = FindControl(labelOrName);
    return control && control->CanBeTapped();
}

bool SceneTakesInput(std::string_view name) {
    // May be null, and then the active scene alone decides.
    const auto transitions = Game::SceneTransitionManager::Instance();
    return Engine::Get<SceneLoader>().ActiveScene() == name && (!transitions || transitions->IsSettled());
}

} // namespace Playtest
