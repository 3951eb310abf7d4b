/*
 * Plays the interface widgets with simulated fingers and keys and checks clicks, sounds, texts and
 * positions. Each test builds its widgets under a fresh page or scene object, sends input, and
 * runs frames where the widgets need time to react. Buttons made through Counted share one click
 * counter, so a test with several of them sees the sum. Widgets are found again by name or label
 * through UiInspector, much as a player would find them on the screen.
 */
#include "app/ui/Widgets.h"

#include "platform/audio/AudioService.h"
#include "platform/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Game {
namespace {

using namespace Finger;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of the 1080 by 1920 layout, where a button without an anchor lies.
constexpr Vec2 Middle{540, 960};

class WidgetsTest : public EngineTest {
protected:
    // An error on the console fails the test, even when its own checks pass.
    void TearDown() override { EXPECT_THAT(console.errors, IsEmpty()); }

    // Hands the button back, so the call can wrap the one that creates it.
    Button* Counted(Button* button) {
        button->OnClick.Subscribe(scene, [this] { ++clicks; });
        return button;
    }

    // Frames run only after the last key, so the widgets meet the whole sequence at once and must
    // handle it in order.
    void Strike(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            input.PressKey(key);
            input.ReleaseKey(key);
        }
        RunFrames();
    }

    // Declared before the page, which is created inside it.
    SceneObject& scene = CreateObject("scene");
    SceneObject* page = FullScreen(scene, "page");
    Input& input = Engine::Get<Input>();
    int clicks = 0;
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Button* button = Counted(PrimaryButton(page, "go", "GO"));
    Press(Middle);
    EXPECT_EQ(button->background->sprite, Sprite("ui/ButtonPrimaryPressed"));
    Tap(Middle + Vec2(0, 400));
    RunFrames(2);
    // Neither sliding off the button nor sliding onto it from outside makes a click.
    Drag(Middle, {540, 200});
    Drag({540, 200}, Middle);
    EXPECT_EQ(clicks, 0);
    Tap("go");
    EXPECT_EQ(clicks, 1);
    // The abandoned presses were silent too: one click, one sound.
    EXPECT_EQ(Engine::Get<AudioService>().PlayCount("sfx/Button"), 1);
}

TEST_F(WidgetsTest, APressIsVoidOnceTheButtonIsLockedHiddenOrDestroyed) {
    // Each entry puts the button out of reach in its own way, between the press and the lift.
    const std::function<void(SceneObject&)> interruptions[] = {
        [](SceneObject& screen) { screen.Add<CanvasGroup>().interactable = false; },
        [](SceneObject& screen) { screen.Get<Canvas>()->SetEnabled(false); },
        [](SceneObject& screen) { screen.SetActive(false); },
        [](SceneObject& screen) { Destroy(screen); },
    };
    for (const auto& interrupt : interruptions) {
        SceneObject* screen = FullScreen(scene, "screen");
        // A Ref turns false once its object is destroyed, which the last interruption does. The
        // check after the lift therefore tests the button before asking it.
        const Ref<Button> button = Counted(PrimaryButton(screen, "go", "GO"));
        Press(Middle);
        EXPECT_TRUE(button->IsPressed());
        interrupt(*screen);
        RunFrames();
        Lift(Middle);
        EXPECT_FALSE(button && button->IsPressed());
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, TwoFingersOnOneButtonClickOnce) {
    Counted(PrimaryButton(page, "buy", "BUY"));
    // Both fingers are down before either lifts, so each lift by itself could pass for a click.
    Press(Middle, 0);
    Press(Middle, 1);
    Lift(Middle, 0);
    Lift(Middle, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, APopupCoversThePageUnlessAPartIsLiftedOverIt) {
    Popup(page, "popup", 0);
    Button* button = Counted(PrimaryButton(page, "go", "<color=red>GO</color> ON"));
    // As first sibling the button lies behind the popup, although it was created later.
    button->Host().SetSiblingIndex(0);
    EXPECT_TRUE(UiInspector::FindByLabel("GO ON")->covered);
    Tap("go");
    EXPECT_EQ(clicks, 0);
    // A canvas of order 1 lifts the button over the popup's order 0, so the same tap now arrives.
    button->Host().Add<Canvas>(1);
    EXPECT_TRUE(UiInspector::FindByLabel("ON")->CanBeTapped());
    Tap("go");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, WhatIsFadedOutIsNeitherDrawnNorReadNorInTheWay) {
    Counted(TapArea(page, "behind"));
    SceneObject* popup = Popup(scene, "popup");
    // As a literal label it shows its tags as text; the button labels elsewhere are found without
    // theirs.
    Label(popup, "<color=red>Hi</color>", {.literal = true});
    EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("<color=red>Hi</color>"));
    // At zero alpha the popup lets the tap through to the area behind it, and its text and quads
    // vanish as well.
    popup->Add<CanvasGroup>().alpha = 0;
    Tap(Middle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(UiInspector::VisibleTexts(), IsEmpty());
    EXPECT_THAT(Renderer::Get().LastFrame().Quads(), IsEmpty());
}

// Unlike buttons, the settings' controls make no sound.
TEST_F(WidgetsTest, SlidersSnapAndTogglesFlipSilently) {
    SceneObject* panel = Column(page, {.width = 800});
    Slider* blood = SliderRow(panel, "Blood");
    Toggle* smooth = ToggleRow(panel, "Smooth");
    blood->maxValue = 3;
    blood->wholeNumbers = true;
    std::vector<float> values;
    blood->OnValueChanged.Subscribe(scene, [&](float value) { values.push_back(value); });
    const Rect track = UiInspector::FindByName("Blood")->area;
    // The finger crosses the whole track in 30 steps, yet only the changes of the snapped value
    // are reported: 1, 2 and 3, each once. The 0 it starts from is no change.
    Drag({track.min.x + 1, track.Center().y}, {1080, 0}, 30);
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
    EXPECT_EQ(blood->fill->fillAmount, 1);
    Tap("Smooth");
    EXPECT_TRUE(smooth->IsOn());
    EXPECT_EQ(Engine::Get<AudioService>().PlayCount("sfx/Button"), 0);
}

TEST_F(WidgetsTest, DraggingAListScrollsWithoutClickingThenGlidesAndStopsAtTheEnd) {
    ScrollView* list = ScrollList(page, {.width = 600, .height = 800});
    for (int i = 0; i < 10; ++i)
        Counted(SecondaryButton(list->content, std::to_string(i), "ITEM"));
    // The list window is 800 high around y = 960, so it spans 560 to 1360. The last row starts
    // below that and is not found.
    EXPECT_FALSE(UiInspector::FindByName("9"));
    Tap({540, 480}); // where a button lies outside the window

    // The finger moves up by 500 and so pulls later rows into view. Position 1 is the top of the
    // list and 0 its end.
    Drag({540, 620}, {540, 1120});
    const float atRelease = list->NormalizedPosition();
    EXPECT_NEAR(atRelease, 0.4, 0.1);
    RunSeconds(3);
    EXPECT_EQ(clicks, 0);
    // After the glide the bottom edge of the content rests on that of the window, 960 - 400 = 560,
    // without running past it.
    EXPECT_NEAR(list->content->ScreenRect().min.y, 560, 0.01);
    Tap("9");
    EXPECT_EQ(clicks, 1);

    // A new last row makes the content longer, so the list has to be sent to its end again to show
    // it.
    Label(list->content, "newest");
    list->SetNormalizedPosition(0);
    EXPECT_TRUE(UiInspector::ShowsText("newest"));
    // Far more wheel than the list has room for: the position stops at 1.
    input.TurnWheel(Middle, 100);
    RunFrames();
    EXPECT_EQ(list->NormalizedPosition(), 1);
}

TEST_F(WidgetsTest, ATapOnAGlidingListOnlyStopsIt) {
    ScrollView* list = ScrollList(page, {.width = 600, .height = 800});
    // Forty rows leave the list room to go on gliding after the drag, where ten would soon reach
    // the end.
    for (int i = 0; i < 40; ++i)
        Counted(SecondaryButton(list->content, std::to_string(i), "ITEM"));
    Drag({540, 620}, {540, 1120});
    const Vec2 button = UiInspector::FindByName("4").value().Center();
    // The tap lands on a button, but the moving list takes it. The second without movement shows
    // that the glide is over, so the next tap clicks.
    Tap(button);
    const float stoppedAt = list->NormalizedPosition();
    RunSeconds(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list->NormalizedPosition(), stoppedAt);
    Tap("5");
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, AButtonThatIsCoveredWhileItIsHeldDoesNotClick) {
    Counted(PrimaryButton(page, "go", "GO"));
    Press(Middle);
    // The cover appears between the press and the lift, right under the finger.
    FullScreen(scene, "popup")->Add<Image>(Sprite::White()).blocksTaps = true;
    Lift(Middle);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
    InputField* field = TextField(page, "say", "Say something");
    field->characterLimit = 4;
    std::string submitted;
    field->OnSubmit.Subscribe(scene, [&](const std::string& text) { submitted = text; });
    // Typed before the field has the focus, so none of it may turn up.
    input.TypeText("lost");
    Tap("say");
    // The line break and the invalid byte are dropped, and "q" exceeds the limit of four, which
    // leaves "aé€z". Left and Backspace remove "€" as one character, Backspace at the start does
    // nothing, and Delete removes "a": "éz".
    input.TypeText("aé\n€\xffzq");
    Strike({Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Enter});
    EXPECT_EQ(submitted, "éz");
    EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("éz"));
    // Hiding the page must also take the focus away from the field.
    page->SetActive(false);
    EXPECT_FALSE(UiInspector::IsTextFieldFocused());
}

TEST_F(WidgetsTest, TheCaretOfAnEmptyFieldBlinksClearOfThePlaceholder) {
    InputField* field = TextField(page, "say", "Say something");
    Tap("say");
    // The caret begins at the label's left edge and is taken as 4 wide.
    const float caretRight = field->label->Frame().ScreenRect().min.x + 4;
    EXPECT_GT(field->placeholder->Frame().ScreenRect().min.x, caretRight);
}

TEST_F(WidgetsTest, TheBackKeyClicksTheFrontmostWayOutInReach) {
    Counted(AnswersBack(IconButton(page, "pause", "ui/IconPause", {.anchor = TopRight})));
    Strike({Key::Escape});
    EXPECT_EQ(clicks, 1);

    int closes = 0;
    // The lower popup stays open beneath the modal one, so both offer a way out and only the front
    // one may answer.
    SceneObject* lower = Popup(scene, "lower", Theme::Order::Popup);
    int lowerCloses = 0;
    AnswersBack(PrimaryButton(lower, "lower-close", "CLOSE", {.anchor = Bottom}))->OnClick.Subscribe(scene, [&] {
        ++lowerCloses;
    });
    SceneObject* upper = Popup(scene, "upper", Theme::Order::Modal);
    AnswersBack(PrimaryButton(upper, "upper-close", "CLOSE"))->OnClick.Subscribe(scene, [&] {
        ++closes;
        upper->SetActive(false);
    });
    // Adds 10, so a total of 1 proves that the key reached the close button and not this one.
    PrimaryButton(upper, "other", "OTHER", {.anchor = Top})->OnClick.Subscribe(scene, [&] { closes += 10; });
    RunFrames();
    Strike({Key::Back});
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(upper->IsActiveInHierarchy());

    // A field with the focus takes the first press for itself, and the way out only the next.
    InputField* field = TextField(lower, "say", "Say something", {.anchor = Top});
    for (const Key key : {Key::Escape, Key::Back}) {
        Tap("say");
        Strike({key});
        EXPECT_FALSE(field->HasFocus());
        EXPECT_EQ(lowerCloses, 0);
    }
    Tap("say");
    // Two presses in one batch: the first takes the focus from the field, the second closes the
    // lower popup.
    Strike({Key::Escape, Key::Back});
    EXPECT_FALSE(field->HasFocus());
    EXPECT_EQ(lowerCloses, 1);
    EXPECT_EQ(clicks, 1);

    // A popup without a way out holds the key back from what lies beneath it.
    lower->SetActive(false);
    Popup(scene, "blocking");
    RunFrames();
    Strike({Key::Escape});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ADropdownChoosesFromItsListSilentlyOrClosesOnATapOutside) {
    Dropdown* dropdown = DropdownField(page, "size", {"small", "large"});
    Tap("size");
    Tap(UiInspector::FindByLabel("large")->Center());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_EQ(Engine::Get<AudioService>().PlayCount("sfx/Button"), 0);
    Tap("size");
    // A tap outside closes the list and keeps the choice, so "large" is the only text left.
    Tap({20, 20});
    EXPECT_THAT(UiInspector::VisibleTexts(), ElementsAre("large"));
}

TEST_F(WidgetsTest, TheJoystickFloatsUnderTheThumbAndStaysReleased) {
    Joystick* stick = JoystickArea(page);
    Press({300, 500});
    // The finger moves 400 up, but the direction has length 1 and the base stays where the thumb
    // came down.
    Move({300, 900});
    EXPECT_EQ(stick->Direction(), Vec2(0, 1));
    EXPECT_EQ(stick->background->ScreenCenter(), Vec2(300, 500));
    stick->Release();
    // The finger is still down and moves on, yet after Release the stick no longer follows it.
    Move({600, 900});
    EXPECT_EQ(stick->Direction(), Vec2());
    EXPECT_EQ(stick->background->ScreenCenter().x, 540);
}

TEST_F(WidgetsTest, KeysPressTheJoystickOnlyWhileNothingCoversIt) {
    Joystick* stick = JoystickArea(page);
    int presses = 0;
    stick->OnPointerDownEvent.Subscribe(scene, [&] { ++presses; });
    input.PressKey(Key::A);
    // A key held for three frames counts as one press.
    RunFrames(3);
    EXPECT_EQ(stick->Direction(), Vec2(-1, 0));
    EXPECT_EQ(presses, 1);

    // The key stays down throughout: the popup releases the stick, and once it is hidden the stick
    // is held again without a new key press.
    SceneObject* popup = Popup(scene, "popup");
    RunFrames();
    EXPECT_FALSE(stick->IsHeld());
    popup->SetActive(false);
    RunFrames();
    EXPECT_TRUE(stick->IsHeld());
    input.ReleaseKey(Key::A);
    RunFrames();
    EXPECT_EQ(stick->Direction(), Vec2());
}

} // namespace
} // namespace Game
