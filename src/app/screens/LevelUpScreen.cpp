/*
 * Builds the screen on which a player picks an upgrade: a title with advice, a row of tabs, one
 * board of cards for each tab, a confirm button and a tutorial over them. The builders here create
 * widgets and store them in the fields of one UIUpgradePopup and of its tab and card components;
 * which tab, card or tag shows is left to those components. AddTitle and AddChoices fill the page
 * from top to bottom. AddTutorial comes last, because it points at widgets that the earlier steps
 * have stored.
 */
#include "app/screens/LevelUpScreen.h"

#include "app/screens/RewardWidgets.h"
#include "combat/upgrades/AICOUpgradeUIUnit.h"
#include "combat/upgrades/UIUpgradeContainer.h"
#include "combat/upgrades/UIUpgradePopup.h"
#include "combat/upgrades/UIUpgradePopupTutorial.h"
#include "combat/weapons/WeaponsHandler.h"
#include "flow/ui/RunStates.h"

namespace Game {
namespace {

// The padding is taken off both sides: 1040 - 2 * 46 = 948, which is WeaponCardFace::Width. Change
// one and the others must follow.
constexpr float BoardWidth = 1040, BoardPadding = 46, CardGap = 10;
// Comes to 3 * 276 + 2 * 10 + 2 * 46 = 940. The 3 stands for the cards on a board, which
// AddChoices counts by ChoiceCount, so the two have to agree.
constexpr float BoardHeight = 3 * WeaponCardFace::Height + 2 * CardGap + 2 * BoardPadding;
constexpr float TabWidth = 490, TabHeight = 352;

void AddTitle(Parent page, UIUpgradePopup& popup, const RewardWords& words) {
    auto header = Column(page, {.gap = 4, .align = Align::Middle});
    popup._title = header->Add<CanvasGroup>();
    // Added before the title and the speaker's row, so that the rays turn behind them.
    Turn(Sunburst(header, 1300, {.anchor = Top, .y = 580}), 24);
    RewardParticles(header, "titleGlints", {.anchor = Top, .y = -75});
    // The spring goes on the parent of the label's object, so that what surrounds the words moves
    // with them.
    PopWhenShown(Title(header, words.levelUp, {.width = 800})->Host().Parent(), 0.2f, 0.5f);

    popup._speaker = Row(header, Theme::Dark, {.height = 112, .gap = 16, .padding = Insets(16, 0, 36, 0)});
    popup.aicoPortrait = Icon(popup._speaker, {}, 124, {.y = 12});
    auto speech = Column(popup._speaker, {.gap = -2});
    popup.aicoName = Label(speech, "", {.size = 30, .color = Theme::Gold, .align = Align::Start, .wrap = false});
    Label(speech, words.advice, {.size = 36, .align = Align::Start, .wrap = false});
}

// The position in the result is the slot number. Weapons and passives both use this, so a tab
// shows SlotCount places for each.
std::vector<Ref<Image>> SlotRow(Parent parent) {
    auto row = Row(parent, {.gap = 3});
    std::vector<Ref<Image>> icons;
    for (int slot = 0; slot < WeaponsHandler::SlotCount; ++slot)
        icons.emplace_back(IconSlot(row, {}, 72));
    return icons;
}

AICOUpgradeUIUnit& AddTab(Parent row, int index) {
    auto box = Box(row, "tab", {.width = TabWidth, .height = TabHeight});
    auto& tab = box->Add<AICOUpgradeUIUnit>();
    tab.Button = MakeButton(box, fmt::format("character-{}", index));
    // The two pictures lie in the same box, one for each state of the tab. The contents are added
    // after them and so stay on top of either.
    tab.UnselectedGO = Picture(box, "ui/Tab", {.anchor = Stretch, .margin = Insets(0, 14, 0, 0)})->Host();
    tab.selectedGO = Picture(box, "ui/TabSelected", {.anchor = Stretch})->Host();

    auto contents = Column(box, {.anchor = Stretch, .gap = 3, .padding = Insets(20, 22, 20, 0)});
    tab.contents = contents->Add<CanvasGroup>();
    auto head = Row(contents, {.height = 146, .gap = 12});
    tab.Portrait = Icon(head, {}, 160, {.y = 6});
    tab.Name = Label(head, "", {.size = 46, .heavy = true}, {.height = 130, .grow = 1});
    tab.WeaponImages = SlotRow(contents);
    tab.PassiveImages = SlotRow(contents);
    return tab;
}

// A word on a coloured plate, across the top of the card's icon.
SceneObject* AddTag(Parent slot, const std::string& text, Color color) {
    // Anchored to the top of the icon's slot and tinted through the plate's own image, so one
    // sprite serves both tags.
    auto tag = Row(slot, {"ui/BarFill", {16, 0}, false}, {.anchor = Top, .y = 20, .height = 44});
    tag->Get<Image>()->color = color;
    Label(tag, text, {.size = 26, .heavy = true, .wrap = false});
    Throb(tag, 1.08f, 0.5f);
    return tag;
}

// The order of creation is the order of layers: button, frame, selection border, then the face
// with its icon and texts.
UIUpgradeContainer& AddCard(Parent board, int index, const RewardWords& words) {
    auto box = Box(board, "card", {.height = WeaponCardFace::Height});
    auto& card = box->Add<UIUpgradeContainer>();
    card.Index = index;
    card._btnSelectUpgrade = MakeButton(box, fmt::format("card-{}", index));
    card._btnSelectUpgrade->OnClick.Subscribe(&card, &UIUpgradeContainer::OnSelectUpgradePressedButton);
    card._plainFrame = "ui/Card";
    card._evoFrame = "ui/CardEvolution";
    card._frame = Picture(box, card._plainFrame, {.anchor = Stretch});

    // The margin of -8 lets the border stand out 8 units on each side of the card. That stays
    // within the CardGap of 10, so it does not touch the next card.
    card._selectedBorder = Picture(box, "ui/CardSelected", {.anchor = Stretch, .margin = -8})->Host();
    // Starts a little too large and settles inwards, while the check mark below grows from
    // nothing.
    PopWhenShown(card._selectedBorder, 1.05f);
    PopWhenShown(Icon(card._selectedBorder, "ui/IconCheck", 100, {.anchor = TopRight, .x = 10, .y = 14}), 0);

    // The face is a local that ends with this function. The widgets belong to the scene, and the
    // card keeps its own references to them.
    const WeaponCardFace face(box);
    card._icon = face.icon;
    card._name = face.name;
    card._description = face.description;
    card._levelStars = face.stars;
    card._blinkingStarMat = Theme::Gold.WithAlpha(0.15f);
    card._blinkingStarEvoMat = Theme::Violet.WithAlpha(0.75f);
    // The parent of a lit star is its unlit one, so the blinking star becomes a sibling on top of
    // the lit star. One is added for each, in order, so the same index means the same star in both
    // lists.
    for (Image* star : face.stars) {
        card._levelStarsBlinking.emplace_back(Icon(star->Host().Parent(), "ui/StarOn", WeaponCardFace::StarSize));
        Throb(card._levelStarsBlinking.back(), 1.4f, 0.35f);
    }

    SceneObject* slot = face.icon->Host().Parent();
    card._noMoreLevelImage = Icon(slot, "ui/IconLock", 96);
    // Both tags take the same place on the slot, so showing them together would lay one over the
    // other.
    card._newTag = AddTag(slot, words.isNew, Theme::Blood);
    card._evolutionTag = AddTag(slot, words.evolution, Theme::Violet);

    // Shares the row of the stars but is anchored to its right end, so the stars keep their places
    // whether it shows or not.
    card._evoText = Row(face.starRow, {.anchor = Right, .gap = 8});
    Label(card._evoText, words.evolvesWith,
          {.size = 30, .color = Theme::Violet, .outlined = false, .heavy = true, .wrap = false});
    card._evoIcon = IconSlot(card._evoText, {}, 62);
    return card;
}

void AddChoices(Parent page, UIUpgradePopup& popup, const RewardWords& words) {
    // The negative gap makes the tabs overlap the boards by 22 units, which joins them to the
    // board below.
    auto choices = Column(page, {.gap = -22, .align = Align::Middle});
    auto tabs = Row(choices, {.gap = 8});
    auto boards = Box(choices, "boards", {.width = BoardWidth, .height = BoardHeight});
    for (int tab = 0; tab < UIUpgradePopup::TabCount; ++tab) {
        popup._aicoUpgradeUIUnits[tab] = AddTab(tabs, tab);
        // Each board stretches over the same box, so the boards lie on one another and the popup
        // must show one at a time through _upgradeRects.
        auto board = Column(boards, Theme::Wood, {.anchor = Stretch, .gap = CardGap, .padding = BoardPadding});
        popup._upgradeRects[tab] = board;
        // The index starts again at 0 on each board, so a card is identified by its tab and index
        // together.
        for (int index = 0; index < CharacterUpgradeManager::ChoiceCount; ++index)
            popup._upgradeContainers[tab].emplace_back(AddCard(board, index, words));
    }
}

// Needs the tabs, the cards and the confirm button in place: it reads the first tab, the first
// card of the first board and the button.
UIUpgradePopupTutorial& AddTutorial(Parent screen, const UIUpgradePopup& popup, const RewardWords& words) {
    auto object = Box(screen, "Tutorial", {.anchor = Stretch});
    auto& tutorial = object->Add<UIUpgradePopupTutorial>();
    tutorial.root = *screen;
    tutorial.tutorialSteps = {{words.tutorialTab, popup._aicoUpgradeUIUnits[0]->Host()},
                              {words.tutorialCard, popup._upgradeContainers[0][0]->Host()},
                              {words.tutorialConfirm, popup._confirmButton->Host()}};
    tutorial.overlay = TapArea(object, "tutorial-overlay");
    Block(tutorial.overlay, Theme::Dim);

    // Above the highlighted element.
    tutorial.canvasTutorial = FullScreen(object, "hint", 2);
    auto note = Column(tutorial.canvasTutorial, Theme::Parchment, {.anchor = Center, .y = -370, .width = 900});
    PopWhenShown(note, 0.6f);
    tutorial.tutorialText = Label(note, "", {.size = 48});
    // The note lies over the overlay and would keep a tap from it. Passing the tap on as a click
    // gives both the same effect.
    Button* tapOnNote = TapArea(note, "tutorial");
    tapOnNote->OnClick.Subscribe(&tutorial, [&tutorial] { tutorial.overlay->Click(); });

    Image* hand = Picture(tutorial.canvasTutorial, "ui/TapHand");
    tutorial.tap = hand->Frame();
    // Taking the pivot from the sprite makes the hand sit and throb about the point set in the
    // picture, not about its middle.
    tutorial.tap->pivot = hand->sprite.Pivot();
    Throb(hand, 0.82f, 0.4f);
    return tutorial;
}

} // namespace

void BuildLevelUpScreen(SceneObject& root) {
    const RewardWords words = RewardWords::Load();
    auto screen = FullScreen(root, "LevelUpScreen", RunOrder::LevelUp);
    auto& popup = screen->Add<UIUpgradePopup>();
    popup._background = Block(screen, Theme::Dim.WithAlpha(0.88f));
    // Keeps a tap that misses the widgets from reaching what lies under this screen.
    popup._background->blocksTaps = true;
    RewardParticles(screen, "embers");

    // A taller screen spreads its spare room over the gaps.
    auto page = Column(screen, {.anchor = Stretch, .gap = 12, .align = Align::Middle});
    // The spacers share the spare height as 3, 1, 1 and 3 parts of 8: with 400 units to spare they
    // take 150, 50, 50 and 150.
    Box(page, "room", {.grow = 3});
    AddTitle(page, popup, words);
    Box(page, "room", {.grow = 1});
    AddChoices(page, popup, words);
    Box(page, "room", {.grow = 1});
    popup._confirmButton = PrimaryButton(page, "confirm", words.confirm, {.width = 620});
    Box(page, "room", {.grow = 3});

    popup._uiUpgradePopupTutorial = AddTutorial(screen, popup, words);
    popup._uiUpgradePopupState = RunStates::LevelUp;
    // Uses the state that the popup itself holds, so that the two cannot differ.
    ShowWhile(screen, popup._uiUpgradePopupState);
}

} // namespace Game
