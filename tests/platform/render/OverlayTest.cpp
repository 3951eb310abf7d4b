/*
 * Works a small debug panel the way a user would, by pointer and keyboard, and checks what reaches
 * the panel's fields. Tap finds a control by its label among the items the overlay lists, presses
 * its centre and runs frames, so a control can be tapped only once it has been laid out.
 */
#include "platform/render/Overlay.h"
#include "platform/input/Input.h"
#include "platform/render/RenderFixture.h"

namespace Platform {
namespace {

struct Panel : Component {
    void OnGUI() override {
        Overlay::Label({10, 10}, "60 fps");
        // The window holds a pointer to open, through which its Close button clears the flag.
        if (Overlay::Window window{"Options", &open}) {
            // The part after ## is not in the label that Find compares, so the test taps plain
            // "Give".
            presses += Overlay::Button("Give##coins");
            if (Overlay::Foldout("More")) {
                Overlay::Toggle("Cheat", cheat);
                Overlay::Field("Level", level);
                Overlay::Field("Name", name);
            }
        }
    }

    bool open = true;
    bool cheat = false;
    int presses = 0;
    int level = 4;
    std::string name;
};

class OverlayTest : public RenderFixture {
protected:
    static const Overlay::Item* Find(std::string_view label) {
        const auto item = std::ranges::find(Overlay::Items(), label, &Overlay::Item::label);
        return item == Overlay::Items().end() ? nullptr : &*item;
    }

    void Tap(std::string_view label) {
        ASSERT_TRUE(Find(label)) << label;
        const Vec2 point = Find(label)->area.Center();
        EXPECT_TRUE(Overlay::Covers(point));
        input.PressPointer(point);
        input.ReleasePointer(point);
        // Gives what the tap opened, such as the controls under More, time to be listed for the
        // next Find.
        RunFrames(3);
    }

    Input& input = Engine::Get<Input>();
    Panel& panel = camera.Host().Add<Panel>();
};

TEST_F(OverlayTest, ControlsAreFoundByLabelAndWorkedThroughInput) {
    RunFrames(2);
    EXPECT_FALSE(Find("Cheat"));
    // The order matters: More uncovers the three after it, and Name comes last to keep the text
    // focus.
    for (const char* label : {"Give", "More", "Cheat", "Level +", "Name"})
        Tap(label);
    EXPECT_TRUE(Overlay::WantsText());
    input.TypeText("Joe!!");
    for (int i = 0; i < 2; ++i) {
        // Lets the typed text, and then the first Backspace, be handled before the next key press.
        RunFrames();
        input.PressKey(Key::Backspace);
    }
    RunFrames();
    EXPECT_EQ(std::tie(panel.presses, panel.cheat, panel.level, panel.name), std::tuple(1, true, 5, "Joe"));

    Tap("Close");
    EXPECT_FALSE(Overlay::Covers({540, 960}));
    EXPECT_FALSE(Overlay::WantsText());
    EXPECT_EQ(Overlay::Items().size(), 1u);
    EXPECT_GT(Find("60 fps")->area.min.y, 1800);

    panel.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Renderer::Get().DrawCalls(), 0);
}

TEST_F(OverlayTest, NoDragTakesTheCloseButtonOffTheScreen) {
    RunFrames(2);
    const Vec2 before = Find("Close")->area.Center();
    input.PressPointer({540, 400});
    RunFrames(2);
    input.MovePointer({1070, 1900});
    RunFrames(2);
    input.ReleasePointer({1070, 1900});
    RunFrames(2);

    ASSERT_TRUE(Find("Close"));
    // The window did follow the drag, so the tap below proves that it was stopped in time.
    EXPECT_GT(Find("Close")->area.Center().y, before.y);
    Tap("Close");
    EXPECT_FALSE(panel.open);
}

} // namespace
} // namespace Platform
