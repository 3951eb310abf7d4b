#include "GameTest.h"
#include "flow/ui/UICharacterUnlockPopup.h"
#include "flow/ui/UITutorial_HowToMove.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiInspector.h"

namespace Game {
namespace {

struct Screen {
    int width, height;
};

// A new player's first seconds, on a phone or a desktop: her introduction opens as play starts, and the movement hint
// comes up five seconds after the run's screen does, which is a moment before she is done.
class MoveHintTest : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    MoveHintTest() : GameTest({.width = GetParam().width, .height = GetParam().height}) {}

    static Rect Area(const SceneObject& object) { return object.Get<RectTransform>()->ScreenRect(); }

    // What the hint shows, but for the shade that it lays over the whole screen.
    static std::vector<Rect> HintAreas(const SceneObject& hint) {
        std::vector<Rect> areas;
        const Rect screen = Area(hint);
        const auto add = [&](const Component* part) {
            const Rect area = Area(part->Host());
            if (area.Width() * area.Height() < screen.Width() * screen.Height() / 2)
                areas.push_back(area);
        };
        for (const Image* image : hint.GetAllInChildren<Image>())
            add(image);
        for (const TextLabel* label : hint.GetAllInChildren<TextLabel>())
            add(label);
        return areas;
    }
};

TEST_P(MoveHintTest, KeepsToItsOwnTimeAndStandsClearOfHerIntroduction) {
    Play("until text \"Drag to move\" 10");
    ASSERT_TRUE(UiInspector::ShowsText("Nell Rawlins"));
    const UICharacterUnlockPopup& intro = *FindFirst<UICharacterUnlockPopup>();
    const std::vector<Rect> hers{Area(*intro._portrait->Host().Parent()), Area(*intro._text1), Area(*intro._text2)};
    const std::vector<Rect> its = HintAreas(*FindFirst<UITutorial_HowToMove>()->_tutorialRoot);
    ASSERT_GE(its.size(), 4u);
    for (const Rect& her : hers)
        for (const Rect& it : its)
            EXPECT_FALSE(her.Overlaps(it)) << "her box at " << her.min.y << " to " << her.max.y << ", the hint's at "
                                           << it.min.y << " to " << it.max.y;

    Play(R"(until gone "Nell Rawlins" 1
            expect text "Drag to move"
            expect state paused == true
            stick 1 0
            wait 0.5
            expect gone "Drag to move"
            expect state paused == false)");
}

INSTANTIATE_TEST_SUITE_P(Screens, MoveHintTest,
                         testing::Values(Screen{540, 960}, Screen{540, 1170}, Screen{540, 1260}, Screen{1280, 800}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

} // namespace
} // namespace Game
