#pragma once

#include "core/Prelude.h"
#include "platform/hosted/StoreClient.h"

namespace Game {

// Makes the button on its object sell one store product. It asks for the product each time it is shown, until it has
// it.
class StoreButton : public Component {
public:
    explicit StoreButton(std::string productId) : _productId(std::move(productId)) {}

    Event<const Product&> OnProductFetched, OnPurchaseComplete;

    void Awake() override;
    void OnEnable() override;

private:
    std::string _productId;
    std::optional<Product> _product;
};

// Beside a StoreButton: has what was bought paid out.
class ProductButton : public Component {
public:
    void Awake() override;
};

} // namespace Game
