#pragma once

#include "core/Prelude.h"

namespace Platform {
class Button;
class TextLabel;
struct Product;
} // namespace Platform

namespace Game {

// What the built-in store shows in place of a payment sheet.
class StoreConfirmation : public Component {
public:
    Ref<SceneObject> sheet; // a child, active while it asks
    Ref<TextLabel> productName, price;
    Ref<Button> confirmButton, cancelButton;

    void Awake() override;
    void OnDestroy() override;

private:
    void Present(const Product& product);
    void Answer(bool isConfirmed);
};

} // namespace Game
