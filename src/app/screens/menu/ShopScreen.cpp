/*
 * Turns the shelves of config/shop.json into a scrolling page of tiles, and builds the sheet that
 * asks to confirm a purchase. A shelf becomes a heading and a grid of three columns, and an offer
 * becomes a tile: ShopTile lays out what both kinds share, then PackTile or ProductTile adds its
 * own parts. The products met on the way are collected and given to the StoreClient as its
 * catalogue once all the tiles stand.
 */
#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "core/currency/CurrencyIds.h"
#include "flow/menu/MenuStates.h"
#include "flow/shop/PurchasesHandler.h"
#include "flow/shop/StoreButton.h"
#include "flow/shop/StoreConfirmation.h"
#include "flow/shop/UIShopItemController.h"
#include "flow/ui/UIMotion.h"
#include "platform/storage/Files.h"

namespace Game {
namespace {

// config/shop.json. An offer has either a pack or a product.
struct ShopOffer {
    std::string picture;
    // Its presence decides the kind of tile. Without a pack there must be a product, because
    // ProductTile reads it unchecked.
    std::optional<ShopPack> pack;
    std::optional<Product> product;

    JSON_FIELDS(picture, pack, product)
};

struct ShopShelf {
    std::string title;
    std::vector<ShopOffer> offers;

    JSON_FIELDS(title, offers)
};

struct ShopStock {
    std::vector<ShopShelf> shelves;

    JSON_FIELDS(shelves)
};

// Any id other than the hard currency gets the coin, an unknown one included.
Sprite CurrencyIcon(std::string_view id) {
    return id == CurrencyIds::HardCurrency ? "ui/Nugget" : "ui/Coin";
}

// What the tiles of packs and of products share.
UIShopItemController& ShopTile(Parent grid, const ShopOffer& offer, const std::string& id,
                               const PayoutDefinition& payout) {
    auto card = Column(grid, Theme::Card, {.gap = 0, .padding = Insets(24, 28, 24, 26)});
    auto& tile = card->Add<UIShopItemController>();
    tile._itemName = Label(card, "", {.size = Theme::SmallText, .heavy = true, .wrap = false}, {.height = 44});
    Image* picture = Picture(card, offer.picture, {.width = 250, .height = 176});

    auto amount = Row(card, {.height = 64, .gap = 6});
    // For a payout that is no currency this is null, and the amount then stands without an icon.
    if (const char* currency = PurchasesHandler::CurrencyOf(payout))
        Icon(amount, CurrencyIcon(currency), 52);
    tile._payoutAmountText =
        Label(amount, UIShopItemController::FormatQuantity(payout.quantity), {.size = 48, .heavy = true});

    // Stretched over the card instead of stacked in its column. It comes before the button, which
    // therefore stays in front of it.
    tile._grayFilter = Picture(card, "ui/PanelDark", {.anchor = Stretch, .margin = 8});
    tile._grayFilter->color.a = 0.35f;
    tile._purchasedImage = Icon(picture, "ui/IconCheck", 130);

    tile._purchaseButton = PrimaryButton(card, "buy-" + id, "", {.width = 272, .height = Theme::ThumbSize});
    // The price is the button's own label, and the free text is a second one on the same button.
    tile._priceText = tile._purchaseButton->label;
    tile._freeText = Label(tile._purchaseButton, "FREE", {.size = 48, .heavy = true, .wrap = false});
    return tile;
}

UIShopItemController& PackTile(Parent grid, const ShopOffer& offer) {
    const ShopPack& pack = *offer.pack;
    // The tile shows the first payout alone. A pack without payouts makes at() throw, which ends
    // the building of the shop.
    auto& tile = ShopTile(grid, offer, pack.Id, pack.Payouts.at(0));
    tile._shopPack = pack;
    // This is the currency that the pack costs; the icon in ShopTile is for the currency that it
    // gives.
    tile._priceIcon = WithIcon(tile._purchaseButton, CurrencyIcon(pack.PayCurrencyType))->icon;
    tile._adIcon = Icon(tile._purchaseButton, "ui/IconAd", 84);
    tile._notificationImage = NotificationDot(tile);
    return tile;
}

UIShopItemController& ProductTile(Parent grid, const ShopOffer& offer) {
    const Product& product = *offer.product;
    auto& tile = ShopTile(grid, offer, product.id, product.payouts.at(0));
    tile._itemName->SetText(product.title);
    // Shown for as long as nobody writes a real price over it.
    tile._priceText->SetText("OFFLINE");
    tile._iapButton = tile._purchaseButton->Host().Add<StoreButton>(product.id);
    tile._purchaseButton->Host().Add<ProductButton>();

    // The list cannot be empty here, since at(0) above would have thrown. Products without this
    // mark leave both multiplier fields unset.
    if (product.payouts.front().data == UIShopItemController::DoubleOnFirstPurchase) {
        constexpr Theme::Surface Tag{"ui/ButtonDanger", {18, 0, 18, 8}, false};
        // Lies across the lower edge of the picture: with a padding of 28 and a name of 44, the
        // picture runs from 72 to 248 below the top of the card, and the tag from 196 to 252.
        tile._multiplier = Row(tile, Tag, {.anchor = Top, .y = -196, .height = 56, .gap = 8});
        tile._multiplier->Get<Image>()->borderScale = 0.4f;
        tile._multiplier->SetLocalRotation(4);
        tile._multiplier->SetActive(false);
        Label(tile._multiplier, "1st buy", {.size = 28, .wrap = false});
        tile._doublePayoutAmountText =
            Label(tile._multiplier, "", {.size = 32, .color = Theme::Gold, .heavy = true, .wrap = false});
    }
    return tile;
}

void StoreSheet(SceneObject& scene) {
    // The component stays on this outer object, so it keeps running while the sheet below it is
    // switched off.
    auto& store = scene.CreateChild("Store").Add<StoreConfirmation>();
    store.sheet = Popup(store, "sheet");
    auto panel = Column(store.sheet, Theme::Parchment, {.anchor = Center, .width = 880});
    Title(panel, "Practice Store");
    Icon(panel, "ui/IconShop", 140);
    store.productName = Heading(panel, "");
    store.price = Label(panel, "", {.color = Theme::Faded});
    Label(panel, "This is the game's own stand-in for a store. No money is charged.");
    auto buttons = Row(panel);
    store.cancelButton = AnswersBack(SecondaryButton(buttons, "store-cancel", "CANCEL", {.grow = 1}));
    store.confirmButton = PrimaryButton(buttons, "store-confirm", "CONFIRM", {.grow = 1});
    // No menu state governs the sheet, unlike the page, so it has to start hidden by hand.
    store.sheet->SetActive(false);
}

} // namespace

void BuildShopScreen(SceneObject& scene, ConfettiController& confetti) {
    scene.CreateChild("PurchasesHandler").Add<PurchasesHandler>();
    StoreSheet(scene);

    auto page = MenuPage(scene, "Shop", 0.45f, 12);
    Title(page, "General Store", {.width = 860});
    // Starts from no height and grows, so it takes whatever the title leaves.
    auto list = ScrollList(page, {.height = 0, .grow = 1, .gap = 10, .padding = Insets(20, 0, 20, 60)});

    std::vector<Product> products;
    const auto stock = Files::LoadContent<ShopStock>("config/shop.json");
    for (const ShopShelf& shelf : stock.shelves) {
        Label(list->content, shelf.title, {.color = Theme::Gold, .heavy = true}, {.height = 64});
        auto grid = GridOf(list->content, 3, {.gap = 12});
        for (const ShopOffer& offer : shelf.offers) {
            auto& tile = offer.pack ? PackTile(grid, offer) : ProductTile(grid, offer);
            tile._confettiController = confetti;
            if (offer.product)
                products.push_back(*offer.product);
        }
    }
    StoreClient::Get().SetCatalog(std::move(products));
    ShowWhile(page->Parent(), MenuStates::Shop);
}

} // namespace Game
