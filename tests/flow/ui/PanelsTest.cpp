/*
 * Builds single panels without starting a run, and taps their controls by name to check what they
 * show and answer. The clock face needs no engine and is tested on its own.
 */
#include "app/screens/CharacterSelectionScreen.h"
#include "app/screens/ModalScreen.h"
#include "flow/ui/ClockFace.h"
#include "flow/ui/UIModalWindow.h"
#include "platform/ui/UIStateService.h"
#include "support/Finger.h"
#include "support/OutsideWorldTest.h"

namespace Game {

using Panels = OutsideWorldTest;
using UiInspector::ShowsText;

TEST_F(Panels, TheModalWindowAnswersOnlyItsLatestQuestion) {
    // Two scenes each bring a modal screen, yet one window has to remain, as callers reach it
    // through Instance().
    Instantiate("Scene", nullptr, BuildModalScreen);
    Instantiate("Later scene", nullptr, BuildModalScreen);
    RunFrames();
    ASSERT_EQ(FindAll<UIModalWindow>().size(), 1u);

    std::string answers;
    UIModalWindow& window = *UIModalWindow::Instance();
    window.Initialize([&] { answers += "stale "; }, {}, "First?", "", "Yes", "No");
    // Asking again before an answer replaces the text and both callbacks, so "stale" must never be
    // added.
    window.Initialize([&] { answers += "yes "; }, [&] { answers += "no "; }, "Second?", "", "Yes", "No");
    EXPECT_TRUE(ShowsText("Second?"));
    Finger::Tap("accept");
    EXPECT_FALSE(ShowsText("Second?"));

    // With empty callbacks a tap still closes the window and calls nothing.
    window.Initialize({}, {}, "Third?", "", "Yes", "No");
    Finger::Tap("cancel");
    EXPECT_FALSE(ShowsText("Third?"));
    EXPECT_EQ(answers, "yes ");
}

TEST_F(Panels, TheHeroPickerGoesRoundBothWays) {
    // Static, so that the lambda below can use it without a capture.
    static constexpr UIState Picking{"Picking"};
    Instantiate("Scene", nullptr, [](SceneObject& root) { BuildCharacterSelectionScreen(root, Picking); });
    Services::Get<UIStateService>().SetState(Picking, true);
    RunSeconds(0.5f);
    EXPECT_TRUE(ShowsText("Wade Corrigan"));
    Finger::Tap("character-previous");
    EXPECT_TRUE(ShowsText("Nell Rawlins"));
    Finger::Tap("character-next");
    EXPECT_TRUE(ShowsText("Wade Corrigan"));
    Finger::Tap("character-close");
    EXPECT_FALSE(Services::Get<UIStateService>().IsActive(Picking));
}

// 3723 seconds are 1 hour, 2 minutes and 3 seconds, and the hour is left out. Negative time shows
// as zero.
TEST(ClockFace, DropsHoursAndStopsAtZero) {
    EXPECT_EQ(ClockFace(425).Text(), "07:05");
    EXPECT_EQ(ClockFace(3723).Text(), "02:03");
    EXPECT_EQ(ClockFace(-4).Text(), "00:00");
}

} // namespace Game
