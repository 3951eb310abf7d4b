/*
 * Adds the currency that payouts stand for to the balance. For a store product, listeners hear of
 * it first, then its payouts are added and the save is written once; the overload for bare payouts
 * leaves saving to its caller.
 */
#include "flow/shop/PurchasesHandler.h"

#include "core/currency/CurrencyService.h"
#include "core/save/SaveService.h"

namespace Game {

const char* PurchasesHandler::CurrencyOf(const PayoutDefinition& payout) {
    if (payout.type != PayoutType::Currency)
        return nullptr;
    if (payout.subtype == "Softcoin")
        return CurrencyIds::SoftCurrency;
    // Subtypes must match exactly, case included; for others the null makes the payout loop skip
    // them.
    return payout.subtype == "Hardcoin" ? CurrencyIds::HardCurrency : nullptr;
}

void PurchasesHandler::OnPurchaseSucceeded(std::span<const PayoutDefinition> payouts) {
    for (const PayoutDefinition& payout : payouts)
        if (const char* currency = CurrencyOf(payout))
            Services::Get<CurrencyService>().AddCurrencyAmount(currency, static_cast<float>(payout.quantity),
                                                               /*forceSave=*/false);
}

void PurchasesHandler::OnPurchaseSucceeded(const Product& product) {
    OnProductPurchased.Invoke(product);
    OnPurchaseSucceeded(product.payouts);
    Services::Get<SaveService>().SaveNow(); // the store has taken the money
}

} // namespace Game
