/*
 * Runs one shop tile, which sells either a pack of the game, for currency or an ad, or a store
 * product. Awake picks the path: a pack is ready at once, and its click pays or shows an ad before
 * DeliverPack hands it over, while a store tile waits for its StoreButton to bring the product and
 * later report the purchase. Both paths count purchases by id in the save, which decides what is
 * sold out or earns a first-purchase bonus.
 */
#include "flow/shop/UIShopItemController.h"

#include "core/currency/CurrencyService.h"
#include "core/save/SaveService.h"
#include "flow/meta/SaveEntries.h"
#include "flow/shop/PurchasesHandler.h"
#include "flow/shop/StoreButton.h"
#include "flow/ui/UIMotion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/ads/AdsManager.h"

namespace Game {
namespace {

// Without an entry this gives no value rather than 0, which is how the store path recognises a
// first purchase.
std::optional<float> TimesBought(std::string_view id) {
    return SaveEntries::Find(Services::Get<SaveService>().Record().PurchasedProducts, id);
}

void CountPurchase(std::string_view id) {
    auto& save = Services::Get<SaveService>();
    SaveEntries::Set(save.Record().PurchasedProducts, id, TimesBought(id).value_or(0) + 1);
    save.SaveNow(); // with the pack's payout, which nothing can give again
}

void ShowPart(const Component* part, bool isShown) {
    if (part)
        part->Host().SetActive(isShown);
}

} // namespace

std::string UIShopItemController::FormatQuantity(double quantity) {
    // Rounds to a whole number, then inserts spaces from the right so that earlier positions stay
    // valid: 1234567 is split at 4, then at 1, giving "1 234 567".
    std::string text = std::to_string(std::llround(quantity));
    // Keeps a space from following the minus sign: -123 stays as it is instead of becoming "-
    // 123".
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3)
        text.insert(place, " ");
    return text;
}

void UIShopItemController::Awake() {
    if (IsGamePack()) {
        SetUpGamePack();
    } else if (IsIAP()) {
        SetButtonState(ShopItemStatus::PurchaseWithPrice);
        SetAffordable(false); // until the store answers
        _iapButton->OnProductFetched.Subscribe(this, &UIShopItemController::OnProductFetched);
        _iapButton->OnPurchaseComplete.Subscribe(this, &UIShopItemController::OnPurchaseComplete);
    }
}

// The game's own packs

void UIShopItemController::SetUpGamePack() {
    Services::Get<CurrencyService>().OnCurrencyAmountChanged.Subscribe(this, [this](const auto&) { CheckBalance(); });
    _purchaseButton->OnClick.Subscribe(this, &UIShopItemController::AttemptPurchase);
    _itemName->SetText(_shopPack->Name);
    _priceText->SetText(std::to_string(_shopPack->Price));
    ShowPayout(_shopPack->Payouts);

    // Tested before the price, so that a free pack with a limit shows as sold out once it is used
    // up.
    if (IsSoldOut())
        SetButtonState(ShopItemStatus::Purchased);
    else if (_shopPack->Price == 0)
        SetButtonState(ShopItemStatus::Free);
    else
        SetButtonState(IsAd() ? ShopItemStatus::PurchaseWithAd : ShopItemStatus::PurchaseWithPrice);
    // Must follow SetButtonState, which enables the button and clears the gray filter whatever the
    // balance.
    CheckBalance();
}

bool UIShopItemController::IsSoldOut() const {
    const int limit = _shopPack->PurchasableAmount;
    // With a limit of 3, a count of 3 or more is sold out; a limit of 0 never is.
    return limit != 0 && TimesBought(_shopPack->Id).value_or(0) >= static_cast<float>(limit);
}

void UIShopItemController::CheckBalance() {
    auto& currencies = Services::Get<CurrencyService>();
    // The ad test comes first, so no balance is looked up for a pack that an ad pays for.
    SetAffordable(IsAd() || currencies.GetCurrencyAmount(_shopPack->PayCurrencyType).AmountInt() >= _shopPack->Price);
}

void UIShopItemController::AttemptPurchase() {
    // A free pack that needs no ad goes through the payment too, with a price of 0. The save is
    // not forced, as CountPurchase writes it after the payout.
    if (IsAd())
        ShowAd();
    else if (Services::Get<CurrencyService>().PayCurrencyAmount(
                 _shopPack->PayCurrencyType, static_cast<float>(_shopPack->Price), /*forceSave=*/false))
        DeliverPack();
}

void UIShopItemController::ShowAd() {
    auto& ads = Services::Get<AdsManager>();
    // Without an ad neither signal comes, and this tile would collect on the ad of another.
    if (!ads.IsRewardedReady())
        return;
    // Registered before the ad starts, so that no signal is missed, and removed by LeaveAd on
    // either outcome, so that later ads do not pay this tile.
    ads.OnRewardedAdShown.Register<&UIShopItemController::OnAdRewarded>(this);
    ads.OnRewardedAdFailedOrDismissed.Register<&UIShopItemController::LeaveAd>(this);
    ads.ShowRewardedAd();
}

void UIShopItemController::OnAdRewarded() {
    // Stops listening first, so that one ad delivers one pack.
    LeaveAd();
    DeliverPack();
}

void UIShopItemController::LeaveAd() {
    auto& ads = Services::Get<AdsManager>();
    ads.OnRewardedAdShown.Unregister<&UIShopItemController::OnAdRewarded>(this);
    ads.OnRewardedAdFailedOrDismissed.Unregister<&UIShopItemController::LeaveAd>(this);
}

void UIShopItemController::DeliverPack() {
    PurchasesHandler::Instance()->OnPurchaseSucceeded(_shopPack->Payouts);
    // Comes after the payout, so that the save it writes holds both, and before IsSoldOut, which
    // reads the new count: with a limit of 1, the first purchase sells the pack out.
    CountPurchase(_shopPack->Id);
    if (IsSoldOut())
        SetButtonState(ShopItemStatus::Purchased);
    Celebrate();
    CheckBalance();
}

// Store products

void UIShopItemController::OnProductFetched(const Product& product) {
    _productId = product.id;
    ShowPayout(product.payouts);
    _priceText->SetText(product.localizedPriceString);

    const bool wasBought = TimesBought(product.id).has_value();
    if (_multiplier) {
        _multiplier->SetActive(!wasBought);
        // Needed only while the multiplier is on show; OnProductPurchased hides it and ends the
        // registration.
        if (!wasBought)
            PurchasesHandler::Instance()->OnProductPurchased.Register<&UIShopItemController::OnProductPurchased>(this);
    }
    // A consumable stays on sale however often it was bought.
    if (wasBought && product.type == ProductType::NonConsumable)
        SetButtonState(ShopItemStatus::Purchased);
    else
        SetButtonState(product.localizedPrice != 0 ? ShopItemStatus::PurchaseWithPrice : ShopItemStatus::Free);
}

// The ordinary payouts are the ProductButton's business; these come on top.
void UIShopItemController::OnPurchaseComplete(const Product& product) {
    // Must be read before CountPurchase adds the entry, or no purchase would count as the first.
    if (!TimesBought(product.id)) {
        std::vector<PayoutDefinition> bonus = product.payouts;
        // Leaves the payouts marked for doubling: for one of 100, this 100 joins the ordinary 100
        // to make 200.
        std::erase_if(bonus, [](const PayoutDefinition& payout) { return payout.data != DoubleOnFirstPurchase; });
        // This overload neither saves nor raises OnProductPurchased; CountPurchase writes the save
        // below.
        PurchasesHandler::Instance()->OnPurchaseSucceeded(bonus);
    }
    Services::Get<SaveService>().Record().HasPurchasedAnyProduct = true;
    CountPurchase(product.id);
    if (product.type == ProductType::NonConsumable)
        SetButtonState(ShopItemStatus::Purchased);
    Celebrate();
}

void UIShopItemController::OnProductPurchased(const Product& product) {
    if (product.id != _productId)
        return;
    // Needs no null test, since the registration is made only where a multiplier exists.
    _multiplier->SetActive(false);
    PurchasesHandler::Instance()->OnProductPurchased.Unregister<&UIShopItemController::OnProductPurchased>(this);
}

// The look

void UIShopItemController::ShowPayout(const std::vector<PayoutDefinition>& payouts) {
    // Only the first payout is shown, and a product without payouts shows 0.
    const double quantity = payouts.empty() ? 0 : payouts.front().quantity;
    _payoutAmountText->SetText(FormatQuantity(quantity));
    if (_doublePayoutAmountText)
        _doublePayoutAmountText->SetText(FormatQuantity(2 * quantity));
}

void UIShopItemController::SetButtonState(ShopItemStatus status) {
    using enum ShopItemStatus;
    _status = status;
    _purchaseButton->interactable = status != Purchased;
    ShowPart(_freeText, status == Free);
    ShowPart(_priceIcon, status == PurchaseWithPrice);
    // Shown for a sold-out tile too, because this label then carries the "SOLD OUT" text.
    ShowPart(_priceText, status == PurchaseWithPrice || status == Purchased);
    ShowPart(_grayFilter, false);
    ShowPart(_purchasedImage, status == Purchased);
    ShowPart(_notificationImage, status == Free || status == PurchaseWithAd);
    ShowPart(_adIcon, status == PurchaseWithAd);
    if (status == Purchased)
        _priceText->SetText("SOLD OUT");
}

void UIShopItemController::SetAffordable(bool canAfford) {
    // Without this, a later change of balance could make a sold-out tile clickable again.
    if (_status == ShopItemStatus::Purchased)
        return;
    _purchaseButton->interactable = canAfford;
    ShowPart(_grayFilter, !canAfford);
}

void UIShopItemController::Celebrate() {
    _confettiController->PlayConfetti();
}

} // namespace Game
