#pragma once

#include "app/ui/Theme.h"
#include "platform/ui/RectTransform.h"

#include <optional>

namespace Game {

using namespace Anchors;

// Where a widget goes and how large it is. Name only what differs, in this order. A widget without an anchor takes its
// turn in a row, column or grid, and is centred in anything else; one with an anchor floats over its parent.
struct Place {
    std::optional<Anchor> anchor{};
    float x = 0, y = 0; // from where it would be; y is up
    // Unless given: the widget's own size, or what its content needs. A column stretches the latter to its width.
    float width = Fit, height = Fit;
    float maxWidth = INFINITY, maxHeight = INFINITY;
    float grow = 0;  // its share of the spare room along a row or column
    Insets margin{}; // along an axis that the anchor stretches

    // For rows, columns, grids and lists
    float gap = Theme::Gap;
    std::optional<Insets> padding{}; // in place of the surface's
    std::optional<Align> align{};    // across; a column then stops stretching its children
    std::optional<Align> justify{};  // along; a row centres and a column starts at the top

    const char* name = nullptr; // of the object

    // The same place with these in place of sizes that were not given.
    Place OrSize(float defaultWidth, float defaultHeight) const;
};

// What a widget is put into: an object, or the object of any component.
class Parent {
public:
    Parent(SceneObject& object) : _object(object) {}
    Parent(const Component& component) : _object(component.Host()) {}
    template <class T>
    Parent(T* target) : Parent(*target) {}
    template <class T>
    Parent(const Ref<T>& target) : Parent(*target) {}

    SceneObject* operator->() const { return &_object; }
    SceneObject& operator*() const { return _object; }

private:
    SceneObject& _object;
};

// Gives an existing object that place, such as the root of a template.
RectTransform& SetPlace(Parent object, const Place& place);

// A new, empty rectangle: what every widget starts from.
SceneObject* Box(Parent parent, std::string name, const Place& place = {});

} // namespace Game
