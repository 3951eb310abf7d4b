/*
 * Carries one purchase at a time from Purchase through OnPresent to Finish, with _pending marking
 * the one under way.
 */
#include "platform/hosted/StoreClient.h"

#include <algorithm>
#include <utility>

#include "platform/net/Http.h"

namespace Platform {

const Product* StoreClient::Fetch(std::string_view id) const {
    const auto found = std::ranges::find(_products, id, &Product::id);
    return found != _products.end() && Http::Get().IsReachable() ? &*found : nullptr;
}

void StoreClient::Purchase(const Product& product) {
    // Without a listener to OnPresent nobody would call Finish, and the store would stay busy. A
    // refusal leaves a purchase already under way as it is.
    if (_pending || !Fetch(product.id) || !OnPresent.HasSubscribers())
        return OnPurchaseFailed.Invoke(product);
    // Set before the event, so that a listener may call Finish from inside it.
    _pending = product;
    OnPresent.Invoke(product);
}

void StoreClient::Finish(bool isConfirmed) {
    // Emptied before the events, so that a listener can start the next purchase and a second
    // Finish does nothing.
    const std::optional<Product> product = std::exchange(_pending, std::nullopt);
    if (!product)
        return;
    if (!isConfirmed || !Http::Get().IsReachable())
        return OnPurchaseFailed.Invoke(*product);
    _journal.Write(Json().Set("product", product->id).Set("charged", false));
    OnPurchaseComplete.Invoke(*product);
}

} // namespace Platform
