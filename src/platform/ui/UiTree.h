#pragma once

#include "platform/ui/UiNode.h"

#include <span>

namespace Platform {

class SceneObject;

// The shown part of the interface, laid out and in drawing order. Good until the end of the frame that built it.
class UiTree {
public:
    // `roots` are the objects of the outermost canvases.
    void Build(std::span<SceneObject* const> roots, const Rect& screen);

    // Back to front.
    std::span<const UiNode* const> Nodes() const { return _nodes; }
    // The control that a tap there reaches, interactable or not; null when there is none or something hides it.
    Control* ControlAt(Vec2 point) const;

private:
    void Collect(SceneObject& object, UiNode& parent);

    UiNode _screen;
    std::vector<const UiNode*> _nodes;
};

} // namespace Platform
