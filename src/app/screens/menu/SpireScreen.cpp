/*
 * Builds the page on which the player buys lasting bonuses in three tracks. Each spire type in the
 * SpireManager's data gets a column with a recap, a scrolling ladder that has one rung for each
 * value, and a single upgrade button. The widgets go into the lists of the track's
 * UISpireContainer in order of level, and the containers and icons into UISpire by type. This code
 * leaves most texts and icons empty for those components to fill.
 */
#include "app/screens/menu/MenuScreens.h"
#include "app/screens/menu/MenuWidgets.h"
#include "flow/menu/MenuStates.h"
#include "flow/menu/UISpire.h"
#include "flow/menu/UISpireContainer.h"
#include "flow/meta/SpireManager.h"

namespace Game {
namespace {

// What differs between the columns; the rest of a track is built alike.
struct TrackLook {
    const char* button;
    const char* icon;
    const char* caption;
};

// By SpireType
constexpr TrackLook TrackLooks[]{{"buy-health", "ui/IconHeart", "Health"},
                                 {"buy-attack", "ui/IconAttack", "Attack"},
                                 {"buy-heal", "ui/IconHeal", "Bonus healing"}};

void SpireHeader(Parent page, UISpire& spire) {
    auto header = Box(page, "header", {.height = 400, .grow = 0.6f});
    auto tower = Box(header, "tower", {.anchor = Anchor{{0, 0}, {0.32f, 1}}, .margin = Insets(0, 0, 0, -10)});
    Picture(tower, "ui/Spire", {.anchor = Stretch})->fit = ImageFit::Contain;

    auto words = Column(header, {.anchor = Right, .width = 730, .gap = 14, .align = Align::Middle});
    Title(words, "Sacred Spire", {.width = 730});
    Label(words, "Every floor you climb makes you stronger in all runs to come.", {.size = 38}, {.width = 640});
    auto purse = Row(words, {.gap = 10});
    Icon(purse, "ui/Coin", 60);
    spire._softCurrencyText = Heading(purse, "");
    Label(purse, "to spend", {.size = Theme::SmallText, .color = Theme::Bone});
}

void TrackRecap(Parent column, UISpireContainer& track, const TrackLook& look) {
    auto card = Column(column, Theme::Card, {.gap = 0, .padding = Insets(28, 26, 28, 32)});
    Label(card, look.caption, {.size = Theme::SmallText, .wrap = false});
    auto figure = Row(card, {.gap = 8});
    // This icon takes the first place in the list, so the icon of level 0 is at 1, that of level 1
    // at 2, and so on. The other lists of a track start with level 0 at 0. TrackRecap must
    // therefore run before the first Rung.
    track.spriteImagesIcons.push_back(Icon(figure, {}, 68));
    track.recapTextNumber = Heading(figure, "");
    track.recapText = Label(figure, "", {.size = 30, .color = Theme::Faded, .wrap = false});
    track.upgradeText = Label(card, "", {.size = 30, .color = Theme::Blood, .heavy = true});
}

// Each new rung goes on top of the ones before it: after levels 0, 1 and 2 the ladder reads 2, 1,
// 0 from above. The lists are still filled in order of level, so an index into them is a level.
void Rung(Parent ladder, UISpireContainer& track) {
    auto rung = Box(ladder, "rung", {.height = 156});
    rung->SetSiblingIndex(0); // the ladder is climbed from the bottom
    Picture(rung, "ui/CardSelected", {.anchor = Stretch})->borderScale = 0.6f;

    // Both this and the locked picture cover the whole rung. With neither switched on, the plain
    // card beneath them shows.
    Image* owned = Picture(rung, "ui/TabSelected", {.anchor = Stretch, .margin = 2});
    Icon(owned, "ui/IconCheck", 84, {.anchor = Right, .x = -56});
    Image* locked = Picture(rung, "ui/Slot", {.anchor = Stretch});
    Icon(locked, "ui/IconLock", 60, {.anchor = Right, .x = -68})->color.a = 0.55f;

    // Added after the two covers, so that the bonus can be read in front of either.
    auto bonus = Column(rung, {.anchor = Left, .x = 18, .width = 112, .gap = -4, .align = Align::Middle});
    track.spriteImagesIcons.push_back(Icon(bonus, {}, 64));
    track.spireTexts.push_back(Label(bonus, "", {.size = 40, .heavy = true, .wrap = false}));
    track.spireItems.push_back(rung);
    track.spireButtonsAcquired.push_back(owned->Host());
    track.spireButtonsOnOff.push_back(locked->Host());
}

void UpgradeButton(UISpireContainer& track, const char* name) {
    constexpr Theme::Surface Face{"ui/ButtonPrimary", {12, 0, 12, 14}, false};
    // The track has one button for all its levels, and it starts on the rung of level 0. There
    // must be at least one rung by now, or front() has nothing to give.
    track.upgradeButtonParent = Box(track.spireItems.front(), "upgrade", {.anchor = Stretch});
    auto face = Column(track.upgradeButtonParent, Face,
                       {.anchor = Right,
                        .x = -14,
                        .width = 168,
                        .height = Theme::ThumbSize,
                        .gap = -6,
                        .align = Align::Middle,
                        .justify = Align::Middle});
    Icon(face, "ui/Coin", 46);
    track.priceText = Label(face, "", {.size = 42, .heavy = true, .wrap = false});
    track.upgradeButton = MakeButton(face, name);
    // The button is made on a column here, so the image behind it is named explicitly.
    track.upgradeButton->background = face->Get<Image>();
    track.upgradeButton->sound.clear(); // the outcome has one
}

UISpireContainer& TrackColumn(Parent tracks, int index, int levelCount) {
    // The columns split the width into thirds: index 1 runs from 0.333 to 0.667. The margin of 5
    // on either side leaves 10 between neighbours.
    const float left = static_cast<float>(index) / 3;
    auto column = Column(tracks, {.anchor = Anchor{{left, 0}, {left + 1.0f / 3, 1}}, .margin = Insets(5, 0), .gap = 6});
    auto& track = column->Add<UISpireContainer>();
    TrackRecap(column, track, TrackLooks[index]);

    auto well = Picture(column, "ui/PanelDark", {.height = 0, .grow = 1});
    track.ladder = ScrollList(well, {.anchor = Stretch, .margin = Insets(0, 8), .gap = 8, .padding = Insets(12, 6)});
    // Hides the scroll thumb, while the ladder still scrolls.
    track.ladder->thumbColor = Colors::Clear;
    for (int level = 0; level < levelCount; ++level)
        Rung(track.ladder->content, track);
    UpgradeButton(track, TrackLooks[index].button);
    return track;
}

} // namespace

void BuildSpireScreen(SceneObject& scene) {
    auto page = MenuPage(scene, "Spire", 0.4f, 18);
    auto& spire = page->Add<UISpire>();
    SpireHeader(page, spire);

    // Shares the spare height with the header: for every 100 that the tracks gain, the header
    // gains 60.
    auto tracks = Box(page, "tracks", {.height = 1000, .grow = 1});
    for (const auto& [type, data] : scene.GetInChildren<SpireManager>()->spireData.GetAllInstances()) {
        // The type itself gives the place, the look and the slot, so the order of the data does
        // not matter. Its value must lie between 0 and 2, as TrackLooks has three entries.
        const int index = static_cast<int>(type);
        spire.spireContainers[index] = TrackColumn(tracks, index, static_cast<int>(data->values.size()));
        spire.spriteIcons[index] = TrackLooks[index].icon;
    }
    Spacer(page, 40);
    // One page serves both the spire's own tab and the switch on the levels page.
    ShowWhile(page->Parent(), MenuStates::Spire, MenuStates::SpireOverLevels);
}

} // namespace Game
