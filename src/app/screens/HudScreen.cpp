/*
 * Builds the display shown during a run: two rows of readings and a row of owned items at the top,
 * a debug row at the bottom, and a hint about moving on a screen of its own. Most widgets go to
 * the UIGameplayController, while experience, the debug row and the hint have components of their
 * own. Text that changes during play starts empty or at "0". Parts that are not wanted at once are
 * deactivated after they are wired.
 */
#include "app/screens/HudScreen.h"

#include "app/templates/CharacterTemplates.h"
#include "app/ui/Widgets.h"
#include "combat/characters/FloatingJoystick.h"
#include "flow/ui/OwnedItemView.h"
#include "flow/ui/RunStates.h"
#include "flow/ui/UIGameplayController.h"
#include "flow/ui/UIGameplayControllerExp.h"
#include "flow/ui/UIGameplayDebugRow.h"
#include "flow/ui/UITutorial_HowToMove.h"
#include "platform/tween/Tweens.h"

namespace Game {
namespace {

constexpr int OwnedItemSlots = 12;
constexpr float CounterWidth = 250;

// The component sits on the row it fills and gets its widgets directly, so the main controller
// holds no link to it.
void AddExperience(Parent row) {
    auto& experience = row->Add<UIGameplayControllerExp>();
    auto badge =
        Column(row, Theme::Dark, {.width = 112, .height = 112, .gap = -8, .padding = 0, .justify = Align::Middle});
    Label(badge, "LEVEL", {.size = 24, .color = Theme::Bone, .outlined = false, .wrap = false});
    experience._levelText = Label(badge, "", {.size = 58, .color = Theme::Gold, .heavy = true, .wrap = false});
    // The badge has a fixed size, and the bar grows into the width that the row has left.
    experience._experienceBar = Bar(row, Theme::Ghost, {.height = 56, .grow = 1});
}

// Each half has a fixed width, so that the colon stands still while the digits change.
void AddTimer(Parent middle, UIGameplayController& hud) {
    // Minutes are aligned to their end and seconds to their start, so both stay close to the colon
    // within their 120 units. Without wrapping, a wide value stays on one line.
    const auto digits = [](Align align) { return TextLook{.size = 72, .align = align, .heavy = true, .wrap = false}; };
    auto timer = Row(middle, {.gap = 2});
    hud._timeHolderRoot = timer;
    hud._timerTextMinutes = Label(timer, "", digits(Align::End), {.width = 120});
    Label(timer, ":", digits(Align::Middle), {.y = 6});
    hud._timerTextSeconds = Label(timer, "", digits(Align::Start), {.width = 120});

    // Hangs in the same box as the timer. Both roots are stored, so the controller can switch
    // between them, and the event starts hidden.
    auto event = Row(middle, Theme::Dark, {.anchor = Across, .height = 96, .padding = Insets(16, 6)});
    hud._eventHolderRoot = event;
    hud._eventText = Label(event, "", {.size = 38, .color = Theme::Gold}, {.height = 84, .grow = 1});
    event->SetActive(false);
}

// All twelve views are made now and hidden, so the controller can fill them without building
// widgets during a run.
void AddOwnedItems(Parent top, UIGameplayController& hud) {
    auto row = Row(top, {.gap = 6, .justify = Align::Start});
    for (int slot = 0; slot < OwnedItemSlots; ++slot) {
        Image* icon = IconSlot(row, {}, 76);
        // The view goes on the icon's parent, the slot itself, so hiding it takes away the frame
        // as well as the icon.
        auto& view = icon->Host().Parent()->Add<OwnedItemView>();
        view._itemImage = icon;
        view.Host().SetActive(false);
        hud._ownedItemViews.push_back(view);
    }
}

void AddDebugRow(Parent root) {
    auto& debug = root->Add<UIGameplayDebugRow>();
    auto row = Row(root, {.anchor = Bottom, .y = 24, .gap = 6});
    // Six buttons of 158 with five gaps of 6 make a row 978 wide, which is the sum to check before
    // adding another.
    const auto button = [row](const char* name, const char* text) {
        return SecondaryButton(row, name, text, {.width = 158, .height = 76});
    };
    // The component is on the root and not on this row, so it stays active while the row is
    // hidden.
    debug._debugButtonRoot = row;
    row->SetActive(false);
    debug._debugButton = button("debug", "Debug");
    debug._debugButton001 = button("debug-focus", "Focus");
    debug._debugButton002 = button("debug-auto", "Auto");
    debug._debugButtonTimeScaleDec = button("debug-slower", "Slower");
    // Starts without a caption. Its label is stored apart, so the text can follow the time scale.
    debug._debugButtonTimeScaleRst = button("debug-speed", "");
    debug._debugButtonTimeScaleTxt = debug._debugButtonTimeScaleRst->label;
    debug._debugButtonTimeScaleInc = button("debug-faster", "Faster");
}

// Lets every touch through to the joystick beneath it.
void AddMoveHint(SceneObject& scene, Joystick& joystick) {
    auto root = FullScreen(scene, "MoveHint", RunOrder::MoveHint);
    auto overlay = Box(root, "overlay", {.anchor = Stretch});
    Picture(overlay, "ui/Vignette", {.anchor = Stretch})->color = Theme::Dim;

    auto panel = Column(overlay, Theme::Parchment,
                        {.anchor = Bottom, .y = 530, .width = 780, .gap = 4, .padding = Insets(56, 48, 56, 56)});
    Heading(panel, "Drag to move");
    Label(panel, "or use the arrow keys or WASD", {.size = Theme::SmallText});
    Label(panel, "Your guns fire by themselves.");

    SceneObject& hand = Picture(overlay, "ui/TapHand", {.anchor = Bottom, .x = 30, .y = 160})->Host();
    // The tween starts from where the hand is, so this sets the left end of the swing. It covers
    // 220 units in 0.8 seconds and the same way back, so a full cycle takes 1.6 seconds.
    hand.SetLocalPosition({-110, 0, 0});
    Tweens::MoveLocalX(hand, 110, 0.8f).SetEase(Ease::InOutSine).SetLoops(Tween::Forever, LoopType::Yoyo);

    // Placed on the root while only the overlay is hidden, so the component's object stays active
    // and can show the hint.
    auto& hint = root->Add<UITutorial_HowToMove>();
    hint._tutorialRoot = overlay;
    hint._floatingJoystick = joystick;
    overlay->SetActive(false);
}

} // namespace

void BuildHudScreen(SceneObject& scene) {
    auto root = FullScreen(scene, "Hud", RunOrder::Hud);
    auto& hud = root->Add<UIGameplayController>();
    hud._healthBarTemplate = HealthBarTemplate();
    hud._healthBarRoot = Box(root, "healthBars", {.anchor = Stretch});
    // The joystick has to exist first, because the hint keeps a link to it.
    AddMoveHint(scene, AddJoystick(*root));

    auto top = Column(root, {.anchor = TopEdge, .y = -20, .margin = 28, .gap = 4});
    auto first = Row(top, {.gap = 16});
    AddExperience(first);
    hud._pauseButton = AnswersBack(IconButton(first, "pause", "ui/IconPause"));

    auto second = Row(top, {.gap = 20, .padding = Insets(8, 0)});
    hud._killCountText = CurrencyPill(second, "ui/IconSkull", "", {.width = CounterWidth});
    // The clock takes the space between two counters of equal width, which keeps it in the middle
    // of the row.
    AddTimer(Box(second, "clock", {.height = 96, .grow = 1}), hud);
    hud._softCurrencyText = CurrencyPill(second, "ui/Coin", "0", {.width = CounterWidth});

    AddOwnedItems(top, hud);
    AddDebugRow(root);
}

} // namespace Game
