#pragma once

#include "core/Prelude.h"
#include "platform/hosted/StoreClient.h"

namespace Game {

NAMED_ENUM(ShopItemStatus, Free, Purchased, PurchaseWithPrice, PurchaseWithAd);

// A pack that the game itself sells.
struct ShopCustomPurchasable {
    static constexpr std::string_view PaidByAd = "ad";

    std::string Id; // the key of its purchase count in the save
    std::string Name;
    std::string Description;
    std::string PayCurrencyType;           // a currency's id, or PaidByAd
    int Price = 0;                         // 0 makes it free
    int PurchasableAmount = 0;             // 0 for no limit
    std::vector<PayoutDefinition> Payouts; // its tile shows the first

    JSON_FIELDS(Id, Name, Description, PayCurrencyType, Price, PurchasableAmount, Payouts)
};

// In content, a pack's asset is the record itself.
using ShopPack = ShopCustomPurchasable;

} // namespace Game
