/*
 * Builds the screen on which a chest is opened and hands its working parts to one
 * UIChestController. The wheel and the reward cards lie in two stretched boxes, each with its own
 * CanvasGroup, so that the controller can fade one without the other. The controller is added
 * before either part is built, because AddWheel and AddCards write straight into its fields and
 * lists. Once all is in place it is closed and entered in the UIManager.
 */
#include "app/screens/ChestScreen.h"

#include "app/screens/RewardWidgets.h"
#include "combat/upgrades/ChestHeart.h"
#include "combat/upgrades/ChestItemController.h"
#include "combat/upgrades/UIChestController.h"
#include "combat/upgrades/UIChestRewardItemController.h"
#include "core/audio/PlaySoundOnTap.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIManager.h"
#include "platform/animation/Animator.h"

namespace Game {
namespace {

constexpr int WheelSlots = 12, MostRewards = 3;
constexpr float RingRadius = 372;
// Heights above the middle of the screen.
constexpr float TitleY = 770, WheelY = 200, CounterY = -440, SkipY = -640, ButtonY = -835;

// Transitions start from any state, so a trigger works whatever the heart is doing. The trigger
// names have no "Heart_" prefix, unlike the states, and code that fires them must use exactly
// these strings.
Animator& AddHeartAnimator(SceneObject& object) {
    AnimatorController heart;
    heart.AddState("Heart_Normal").PlaysClip("normal");
    heart.AddState("Heart_AmpedUp").PlaysClip("ampedUp");
    heart.AddState("Heart_Explode").PlaysClip("explode");
    heart.AddAnyStateTransition("Heart_Normal").OnTrigger("Normal");
    heart.AddAnyStateTransition("Heart_AmpedUp").OnTrigger("AmpedUp");
    heart.AddAnyStateTransition("Heart_Explode").OnTrigger("Explode");
    return object.Add<Animator>(std::move(heart));
}

// Clockwise from the top.
ChestItemController& AddSlot(Parent wheel, int index) {
    // Slot 0 gets 90 degrees and lands at (0, 372), straight up. Slot 3 gets 90 - 90 = 0 degrees
    // and lands at (372, 0), on the right.
    const Vec2 place = DirectionOf(90 - 360.0f * static_cast<float>(index) / WheelSlots) * RingRadius;
    Image* socket = Picture(wheel, "ui/ChestSlot", {.anchor = Center, .x = place.x, .y = place.y});
    auto& slot = socket->Host().Add<ChestItemController>();
    slot.selectedImage = Picture(socket, "ui/ChestSlotHighlight", {.anchor = Center, .width = 210, .height = 210});
    slot.itemImage = Icon(socket, {}, 112);
    return slot;
}

// The light, the ring and the coins, which fade in together when the wheel starts.
void AddWheel(Parent screen, UIChestController& ui, const RewardWords& words) {
    auto part = Box(screen, "wheel part", {.anchor = Stretch});
    ui._spinPanelCanvasGroup = part->Add<CanvasGroup>();
    ui.spotlightRect = Sunburst(part, 1900, {.anchor = Center, .y = WheelY})->Host();
    Title(part, words.treasure, {.anchor = Center, .y = TitleY, .width = 800});

    SceneObject& wheel = Picture(part, "ui/ChestWheel", {.anchor = Center, .y = WheelY})->Host();
    // Slots are appended in ring order, so chestItems[i] sits 30 * i degrees clockwise from the
    // top. Anything that turns the wheel to an index relies on this.
    for (int index = 0; index < WheelSlots; ++index)
        ui.chestItems.emplace_back(AddSlot(wheel, index));
    Image* heart = Icon(wheel, "ui/ChestHeart", 400);
    ui._heartAnimator = AddHeartAnimator(heart->Host());
    // The animator and the picture live on the same object as ChestHeart, which is given both
    // here.
    auto& pictures = heart->Host().Add<ChestHeart>();
    pictures.picture = heart;
    pictures.animator = ui._heartAnimator;

    ui.coinText = CurrencyPill(part, "ui/Coin", "0", {.anchor = Center, .y = CounterY, .width = 290, .height = 96});
    ui.coinText->format.size = 64;
    ui.coinText->color = Theme::Gold;
    ui.coinText->align = Align::Middle;
}

// A card is two nested objects. The outer box keeps the card's size in the column and carries the
// pop, while the frame stretched inside it is what the controller gets as rootTransform.
UIChestRewardItemController& AddCard(Parent column) {
    auto place = Box(column, "reward", {.width = WeaponCardFace::Width, .height = WeaponCardFace::Height});
    auto& card = place->Add<UIChestRewardItemController>();
    PopWhenShown(place, 0.7f);
    card.plainFrame = "ui/CardSelected";
    card.evoFrame = "ui/CardEvolution";
    card.frameImage = Picture(place, card.plainFrame, {.anchor = Stretch});
    card.rootTransform = card.frameImage->Host();

    // The face is a local that builds the card's contents under the frame. The card keeps its own
    // links to them after the face is gone.
    const WeaponCardFace face(card.rootTransform);
    card.itemImage = face.icon;
    card.itemNameText = face.name;
    card.itemDescriptionText = face.description;
    card._levelStarsActive = face.stars;
    return card;
}

// Title and column use the same heights as those of the wheel part, so the two parts cover each
// other and are not meant to be seen at full strength together.
void AddCards(Parent screen, UIChestController& ui, const RewardWords& words) {
    auto part = Box(screen, "card part", {.anchor = Stretch});
    ui._rewardPanelCanvasGroup = part->Add<CanvasGroup>();
    Title(part, words.haul, {.anchor = Center, .y = TitleY, .width = 800});
    auto column = Column(part, {.anchor = Center, .y = WheelY, .gap = 28});
    for (int reward = 0; reward < MostRewards; ++reward)
        ui.rewardItems.emplace_back(AddCard(column));
}

} // namespace

void BuildChestScreen(SceneObject& root) {
    const RewardWords words = RewardWords::Load();
    auto screen = FullScreen(root, "ChestScreen", RunOrder::Chest);
    auto& ui = screen->Add<UIChestController>();
    ui._backgroundShadow = Block(screen, Theme::Dim);
    // Stops taps on the shadow from reaching what lies under this screen.
    ui._backgroundShadow->blocksTaps = true;

    AddWheel(screen, ui, words);
    AddCards(screen, ui, words);
    ui.closeButton = PrimaryButton(screen, "chest-open", words.reveal, {.anchor = Center, .y = ButtonY, .width = 620});

    Button* skip = TapArea(screen, "chest-skip");
    skip->OnClick.Subscribe(&ui, &UIChestController::OnClickSkip);
    skip->Host().Add<PlaySoundOnTap>("sfx/Button");
    // The label below is a child of this same object, so hiding _skipPanel removes the tap area
    // and its words together.
    ui._skipPanel = skip->Host();
    Throb(Label(skip, words.skip, {}, {.anchor = Center, .y = SkipY})->Host(), 1.06f, 0.6f);

    // Comes after the wiring, so that closing finds the controller's fields filled.
    ui.Close();
    // The result is used without a check, so a UIManager must be under the root before this runs.
    root.GetInChildren<UIManager>()->chestUI = ui;
}

} // namespace Game
