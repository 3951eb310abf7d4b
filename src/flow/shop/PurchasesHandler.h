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
};

} // namespace Game
