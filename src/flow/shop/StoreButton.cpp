/*
 * Ties a button to the store client: fetches its product, starts the purchase on a click and
 * passes on completed purchases. ProductButton listens to the StoreButton on its object and has
 * them paid out.
 */
#include "flow/shop/StoreButton.h"

#include "flow/shop/PurchasesHandler.h"
#include "platform/ui/Button.h"

namespace Game {

void StoreButton::Awake() {
    Host().Get<Button>()->OnClick.Subscribe(this, [this] {
        // Clicks do nothing until OnEnable has got the product.
        if (_product)
            StoreClient::Get().Purchase(*_product);
    });
    StoreClient::Get().OnPurchaseComplete.Subscribe(this, [this](const Product& product) {
        // The store's signal is shared, so purchases of other products are dropped here.
        if (product.id == _productId)
            OnPurchaseComplete.Invoke(product);
    });
}

void StoreButton::OnEnable() {
    if (_product)
        return;
    if (const Product* product = StoreClient::Get().Fetch(_productId)) {
        _product = *product;
        OnProductFetched.Invoke(*_product);
    }
}

void ProductButton::Awake() {
    Host().Get<StoreButton>()->OnPurchaseComplete.Subscribe(
        this, [](const Product& product) { PurchasesHandler::Instance()->OnPurchaseSucceeded(product); });
}

} // namespace Game
