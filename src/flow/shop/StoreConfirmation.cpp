/*
 * Shows a sheet for the product that the store presents and returns the player's choice through
 * Finish, which OnDestroy also calls, with a refusal.
 */
#include "flow/shop/StoreConfirmation.h"

#include "platform/hosted/StoreClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void StoreConfirmation::Awake() {
    StoreClient::Get().OnPresent.Subscribe(this, &StoreConfirmation::Present);
    confirmButton->OnClick.Subscribe(this, [this] { Answer(true); });
    cancelButton->OnClick.Subscribe(this, [this] { Answer(false); });
}

// The store outlasts the scene, and would wait for its answer for ever.
void StoreConfirmation::OnDestroy() {
    if (StoreClient* store = Engine::Find<StoreClient>())
        store->Finish(false);
}

void StoreConfirmation::Present(const Product& product) {
    productName->SetText(product.title);
    price->SetText(product.localizedPriceString);
    sheet->SetActive(true);
}

void StoreConfirmation::Answer(bool isConfirmed) {
    // Hidden before the store is answered, so that a sheet presented from within Finish would stay
    // open.
    sheet->SetActive(false);
    StoreClient::Get().Finish(isConfirmed);
}

} // namespace Game
