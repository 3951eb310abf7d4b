#pragma once

#include <functional>
#include <string>

#include "platform/scene/SceneObject.h"

namespace Platform {

// The recipe of an object. Cloning runs it again, so the references within each clone point into that clone.
struct Template {
    std::string name;
    std::function<void(SceneObject&)> build;

    explicit operator bool() const { return build != nullptr; }
};

// The clone bears the template's name.
inline SceneObject& Instantiate(const Template& recipe, SceneObject* parent = nullptr) {
    return Instantiate(recipe.name, parent, recipe.build);
}

} // namespace Platform
