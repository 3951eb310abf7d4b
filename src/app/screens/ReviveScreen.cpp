/*
 * Builds the offer to revive: the balance, a heart with the countdown on it, and buttons to pay,
 * to watch an ad or to close. UIGameplayRevivePopup receives the widgets whose text or taps
 * matter, and the revive state decides when they show.
 */
#include "app/screens/ReviveScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIGameplayRevivePopup.h"

namespace Game {

void BuildReviveScreen(SceneObject& scene) {
    auto root = Popup(scene, "ReviveOffer", RunOrder::Menu);
    auto& offer = root->Add<UIGameplayRevivePopup>();
    offer.balanceText = CurrencyPill(root, "ui/Nugget", "", {.anchor = Center, .y = -620});

    auto panel = Column(root, Theme::Parchment, {.anchor = Center, .width = 860});
    Title(panel, "Get back up?");
    auto heart = Icon(Box(panel, "heart", {.height = 340}), "ui/ChestHeart", 600); // its cell has room to burst
    heart->Play("normal");
    // A child of the heart, so the number stays on it.
    offer.countdownText = Label(heart, "", {.size = Theme::HugeText, .outlined = true, .heavy = true, .wrap = false});
    Label(panel, "Rise where you fell and fight on.");

    offer.reviveWithCurrency = PrimaryButton(panel, "revive-currency", "REVIVE");
    // The button's contents follow its label in order: a space, the nugget, then the price.
    Spacer(offer.reviveWithCurrency, 8);
    Icon(offer.reviveWithCurrency, "ui/Nugget", 76);
    offer.costReviveText = Label(offer.reviveWithCurrency, "", {.size = 54, .heavy = true, .wrap = false});
    offer.reviveWithAd = WithIcon(SecondaryButton(panel, "revive-ad", "WATCH AN AD"), "ui/IconAd");
    offer.close = CloseButton(panel, "revive-close");
    ShowWhile(root, RunStates::Revive);
}

} // namespace Game
