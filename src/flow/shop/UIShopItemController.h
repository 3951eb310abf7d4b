#pragma once

#include "flow/shop/ShopPack.h"
#include "platform/Forward.h"

namespace Game {

class ConfettiController;
class StoreButton;

// One tile of the shop. It sells either a pack of the game's own, for currency or an ad, or a store product.
class UIShopItemController : public Component {
public:
    // Marks a payout that a product's first purchase pays twice.
    static constexpr std::string_view DoubleOnFirstPurchase = "DoubleOnFirstPurchase";

    std::optional<ShopPack> _shopPack;
    Ref<StoreButton> _iapButton;
    Ref<Button> _purchaseButton;
    Ref<ConfettiController> _confettiController;
    Ref<TextLabel> _itemName, _payoutAmountText, _priceText;
    // A tile may lack any of these.
    Ref<TextLabel> _doublePayoutAmountText, _freeText;
    Ref<Image> _priceIcon, _grayFilter, _purchasedImage, _notificationImage, _adIcon;
    Ref<SceneObject> _multiplier; // announces the doubled first purchase

    bool IsGamePack() const { return _shopPack.has_value(); }
    bool IsIAP() const { return !IsGamePack() && _iapButton; }

    // A whole number in groups of three digits: "1 500".
    static std::string FormatQuantity(double quantity);

    void Awake() override;

private:
    void SetUpGamePack();
    bool IsAd() const { return _shopPack->PayCurrencyType == ShopPack::PaidByAd; }
    bool IsSoldOut() const;
    void CheckBalance();
    void AttemptPurchase();
    void ShowAd();
    void OnAdRewarded();
    void LeaveAd();
    void DeliverPack();

    void OnProductFetched(const Product& product);
    void OnPurchaseComplete(const Product& product);
    void OnProductPurchased(const Product& product);

    void ShowPayout(const std::vector<PayoutDefinition>& payouts);
    void SetButtonState(ShopItemStatus status);
    void SetAffordable(bool canAfford);
    void Celebrate();

    ShopItemStatus _status = ShopItemStatus::PurchaseWithPrice;
    std::string _productId; // once fetched
};

} // namespace Game
