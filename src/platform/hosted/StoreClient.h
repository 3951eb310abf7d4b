#pragma once

#include <string>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Event.h"
#include "platform/hosted/Journal.h"
#include "platform/scene/Engine.h"
#include "platform/storage/JsonFields.h"

namespace Platform {

NAMED_ENUM(PayoutType, Other, Currency, Item, Resource);
NAMED_ENUM(ProductType, Consumable, NonConsumable);

// One thing that a purchase gives. What the two texts mean is the game's business.
struct PayoutDefinition {
    PayoutType type = PayoutType::Other;
    std::string subtype;
    double quantity = 0;
    std::string data;

    JSON_FIELDS(type, subtype, quantity, data)
};

struct Product {
    std::string id;
    std::string title;
    ProductType type = ProductType::Consumable;
    std::vector<PayoutDefinition> payouts;
    std::string localizedPriceString;
    double localizedPrice = 0;

    JSON_FIELDS(id, title, type, payouts, localizedPriceString, localizedPrice)
};

// Stands in for an app store, one purchase at a time. No money moves: the game's own confirmation listens to OnPresent
// and calls Finish. Purchases go to "store.jsonl" in the data folder.
class StoreClient : public Module {
public:
    static StoreClient& Get() { return Engine::Get<StoreClient>(); }

    void SetCatalog(std::vector<Product> products) { _products = std::move(products); }
    // Null for an unknown id, and while there is no network. Lasts until the next SetCatalog.
    const Product* Fetch(std::string_view id) const;

    // Ends in one of the two events, at once when the store cannot be reached or is busy.
    void Purchase(const Product& product);
    Event<const Product&> OnPurchaseComplete, OnPurchaseFailed;

    // For the confirmation
    Event<const Product&> OnPresent;
    void Finish(bool isConfirmed);

private:
    std::vector<Product> _products;
    std::optional<Product> _pending;
    Journal _journal{"store"};
};

} // namespace Platform
