#pragma once

#include "core/Signal.h"
#include "core/Singleton.h"
#include "platform/hosted/StoreClient.h"

namespace Game {

// Turns the payouts of packs and store products into currency.
class PurchasesHandler : public Singleton<PurchasesHandler> {
public:
    Signal<const Product&> OnProductPurchased;

    // The id of the currency that a payout gives; null when it gives none.
    static const char* CurrencyOf(const PayoutDefinition& payout);

    // Does not save.
    void OnPurchaseSucceeded(std::span<const PayoutDefinition> payouts);
    void OnPurchaseSucceeded(const Product& product);

    // The rest of what a store reports. None of it moves currency, and the tiles show their own products.
    void OnProductFetched(const Product&) {}
    void OnProductsFetched(std::span<const Product>) {}
    void OnPurchaseFailed(const Product&) {}
    void OnPurchaseFailedDetailed(const Product&, std::string_view /*reason*/) {}
};

} // namespace Game
