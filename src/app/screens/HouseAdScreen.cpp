/*
 * Builds the ad card as a popup below the object that carries HouseAdCard. Only the popup is
 * deactivated, so the component's own object stays active and can bring the card back.
 */
#include "app/screens/HouseAdScreen.h"

#include "app/ui/Widgets.h"
#include "services/ads/HouseAdCard.h"

namespace Game {

void BuildHouseAdScreen(SceneObject& root) {
    auto& ad = root.CreateChild("HouseAd").Add<HouseAdCard>();
    // One order below Topmost, so notices at Topmost or above still cover the card.
    auto popup = Popup(ad, "card", Theme::Order::Topmost - 1);
    auto panel = Column(popup, Theme::Wood, {.anchor = Center, .width = 960, .gap = 28});
    Title(panel, "A Word From Town");
    Picture(panel, "ui/HouseAd", {.width = 824});
    Label(panel, "The game's own card, in place of a real ad.", {.size = Theme::SmallText});
    ad.countdownText = Heading(panel, "");
    ad.progress = Bar(panel, Theme::Gold, {.height = 56});
    ad.closeButton = AnswersBack(SecondaryButton(panel, "ad-close", "CLOSE WITHOUT REWARD"));
    ad.card = popup;
    popup->SetActive(false);
}

} // namespace Game
