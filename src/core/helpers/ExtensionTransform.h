#pragma once

#include "core/Prelude.h"
#include "platform/ui/RectTransform.h"

namespace Game {

namespace ExtensionTransform {

// A copy, which may be walked while children come and go.
inline std::vector<SceneObject*> GetChildren(const SceneObject& parent) {
    std::vector<SceneObject*> children;
    for (SceneObject& child : parent.Children())
        children.push_back(&child);
    return children;
}

} // namespace ExtensionTransform

// Each sets how far one side of a stretched rectangle lies inside its parent's.
namespace ExtensionRectTransform {

inline void SetLeft(RectTransform& rt, float left) {
    rt.margin.left = left;
}
inline void SetRight(RectTransform& rt, float right) {
    rt.margin.right = right;
}
inline void SetTop(RectTransform& rt, float top) {
    rt.margin.top = top;
}
inline void SetBottom(RectTransform& rt, float bottom) {
    rt.margin.bottom = bottom;
}

} // namespace ExtensionRectTransform
} // namespace Game
