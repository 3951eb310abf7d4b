/*
 * Turns a Place into the settings of a RectTransform, which is how widgets get their position and
 * size. Box makes the child and passes it to SetPlace.
 */
#include "app/ui/Place.h"

namespace Game {

Place Place::OrSize(float defaultWidth, float defaultHeight) const {
    Place sized = *this;
    // Negative means not given, so an explicit 0 is kept.
    sized.width = width < 0 ? defaultWidth : width;
    sized.height = height < 0 ? defaultHeight : height;
    return sized;
}

RectTransform& SetPlace(Parent object, const Place& place) {
    RectTransform& rect = object->GetOrAdd<RectTransform>();
    rect.anchor = place.anchor.value_or(Center);
    // The anchor alone decides whether a layout group places the object; Center matters where none
    // does.
    rect.ignoreLayout = place.anchor.has_value();
    rect.anchoredPosition = {place.x, place.y};
    rect.size = {place.width, place.height};
    rect.maxSize = {place.maxWidth, place.maxHeight};
    rect.flexible = place.grow;
    rect.margin = place.margin;
    if (place.name)
        object->name = place.name;
    return rect;
}

SceneObject* Box(Parent parent, std::string name, const Place& place) {
    return &SetPlace(parent->CreateChild(std::move(name)), place).Host();
}

} // namespace Game
