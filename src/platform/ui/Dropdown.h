#pragma once

#include "platform/ui/Button.h"

namespace Platform {

// A button that shows one of several options on its label, and opens a list of them over the rest of its screen.
class Dropdown : public Button {
public:
    Event<int> OnValueChanged;

    std::vector<std::string> options;
    // The look of the open list: makes the panel under that parent, and then one row in the panel for each option.
    std::function<SceneObject&(SceneObject& parent)> makeList;
    std::function<Button&(SceneObject& list, const std::string& option, bool chosen)> makeRow;

    // The index of the chosen option.
    int Value() const { return _value; }
    void SetValue(int index);
    // Empty when there are no options.
    std::string ChosenOption() const;

    void OnDisable() override { Close(); }
    void Describe(UiNode& node) override;

private:
    void OnClicked() override;
    void BuildList(SceneObject& popup);
    void Close();

    int _value = 0;
    Ref<SceneObject> _popup;
};

} // namespace Platform
