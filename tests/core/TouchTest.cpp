/*
 * Drives simulated fingers through the touch components and checks which gestures they report. The
 * fixture listens for both swipes and for a tap on each touch as it begins, and those handlers
 * append words to one string, so a single comparison covers which gestures came, how often and in
 * what order.
 */
#include "core/touch/TouchManager.h"
#include "core/touch/TouchReader.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Game {

class TouchTest : public EngineTest {
protected:
    TouchTest() {
        SceneObject& object = CreateObject("touches");
        object.Add<TouchManager>();
        auto& reader = object.Add<TouchReader>();
        reader.OnSwipeLeft.Subscribe(object, [this] { heard += "left "; });
        reader.OnSwipeRight.Subscribe(object, [this] { heard += "right "; });
        TouchManager::OnBeganTouch.Subscribe(object, [this, &object](const Touch& touch) {
            // The tap event belongs to one finger's entry, so it is subscribed to anew as each
            // touch begins.
            TouchManager::touchEvents[touch.fingerId].OnShortTouch.Subscribe(object,
                                                                             [this](auto&) { heard += "tap "; });
        });
    }

    std::string heard;
};

TEST_F(TouchTest, ATouchRaisesAtMostOneSwipe) {
    const struct {
        float travel;
        int frames;
        // A drag of 4 still counts as a tap; a still finger held for 120 frames does not.
        const char* expected;
    } cases[]{{4, 18, "tap right "}, {-200, 30, "left "}, {0, 5, "tap "}, {0, 120, ""}};
    for (const auto& [travel, frames, expected] : cases) {
        heard.clear();
        Finger::Drag({500, 500}, {500 + travel, 500}, frames);
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(TouchTest, TwoFingersFarApartAreNoSwipe) {
    Finger::Press({100, 500}, 0);
    Finger::Press({900, 500}, 1);
    Finger::Lift({100, 500}, 0);
    EXPECT_FALSE(TouchManager::touchEvents.contains(0));
    EXPECT_TRUE(TouchManager::touchEvents.contains(1));
    Finger::Lift({900, 500}, 1);
    EXPECT_EQ(heard, "tap tap ");
}

} // namespace Game
