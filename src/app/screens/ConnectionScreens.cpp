/*
 * Builds two notices under the components that own them and stores in those components the widgets
 * they need later. Both start hidden but in different ways: one has its Canvas disabled, the other
 * has its whole object deactivated. Each owner has to show its notice by the matching switch.
 */
#include "app/screens/ConnectionScreens.h"

#include "app/ui/Widgets.h"
#include "data/GameDataLoader.h"
#include "data/backend/VersionChecker.h"
#include "platform/ui/Canvas.h"

namespace Game {
namespace {

constexpr float PanelWidth = 860;
constexpr float IconSize = 220;

} // namespace

void BuildNoInternetPanel(GameDataLoader& loader) {
    auto popup = Popup(loader, "NoInternet", Theme::Order::Topmost);
    auto panel = Column(popup, Theme::Parchment, {.anchor = Center, .width = PanelWidth, .gap = 32});
    Title(panel, "No Connection");
    Icon(panel, Sprite("ui/IconOffline"), IconSize);
    Label(panel, "The telegraph line is down.\nPlease check your network.");
    loader.localDataText = Label(panel, "You can ride on with the data on this device.");
    loader.reconnectButton = PrimaryButton(panel, "reconnect", "RECONNECT");
    // Kept beside the button so that the loader can reach the caption directly.
    loader.reconnectBtnText = loader.reconnectButton->label;
    loader.noInternetCanvas = popup->Get<Canvas>();
    // The popup's object stays active and only its Canvas is off, so activating the object would
    // not bring the panel up.
    loader.noInternetCanvas->SetEnabled(false);
}

// Its order is one above that of the no-connection panel, so it lies on top if both are up.
void BuildUpdateDialog(VersionChecker& checker) {
    // Nothing goes on behind it, so nothing shows behind it either.
    auto popup = Popup(checker, "UpdateDialog", Theme::Order::Topmost + 1, Theme::Blackout);
    auto panel = Column(popup, Theme::Parchment, {.anchor = Center, .width = PanelWidth, .gap = 32});
    Title(panel, "Update Needed");
    Icon(panel, Sprite("ui/AppIcon"), IconSize);
    Label(panel, "A new Cindervale has come to town. Update to keep riding.");

    auto versions = Column(panel, {.gap = 4});
    const TextLook note{.size = Theme::SmallText, .color = Theme::Brown, .literal = true};
    // Both version lines start empty and share one look, since the numbers are not known here.
    checker.currentVersionText = Label(versions, "", note);
    checker.latestVersionText = Label(versions, "", note);
    checker.updateButton = PrimaryButton(panel, "update", "UPDATE");
    popup->Get<Canvas>()->hidesBehind = true;
    checker.UpdateDialog = popup;
    popup->SetActive(false);
}

} // namespace Game
