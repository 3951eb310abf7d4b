#include "flow/dialogue/UIDialogHelper.h"

#include "app/ui/Widgets.h"
#include "platform/ui/Markup.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr float SecondsPerCharacter = 0.1f;

class TypewriterTest : public EngineTest {
protected:
    // Types the text out, and keeps every change of the label: what shows of it, and the whole that is laid out.
    void TypeOut(std::string text) {
        host.StartRoutine(UIDialogHelper::ShowDialog(std::move(text), label, SecondsPerCharacter,
                                                     [this](std::string shown) { finished.push_back(shown); }));
    }

    void Record() {
        if (!seen.empty() && label->Text() == seen.back())
            return;
        seen.push_back(label->Text());
        std::u32string visible, laidOut;
        for (const StyledCharacter& character : ParseMarkup(label->Text())) {
            laidOut += character.code;
            if (!character.color || character.color->a > 0)
                visible += character.code;
        }
        shown.push_back(visible);
        whole.push_back(laidOut);
    }

    void Run(float seconds) {
        for (float elapsed = 0; elapsed < seconds; elapsed += FrameTime) {
            RunFrames();
            Record();
        }
    }

    SceneObject& scene = CreateObject("scene");
    SceneObject* page = FullScreen(scene, "page");
    struct Typist : Component {};
    Component& host = scene.Add<Typist>();
    TextLabel* label = Label(page, "");
    std::vector<std::string> seen, finished;
    std::vector<std::u32string> shown, whole;
};

// Brackets and letters of several bytes are the text's own, and the line never moves while it is revealed.
TEST_F(TypewriterTest, RevealsACharacterAStepAndFinishesOneStepAfterTheLast) {
    TypeOut("Olé <3");
    Record();
    Run(0.65f);
    EXPECT_TRUE(finished.empty()) << "seven steps of 0.1 s";
    Run(0.15f);

    EXPECT_THAT(shown, ElementsAre(U"", U"O", U"Ol", U"Olé", U"Olé ", U"Olé <", U"Olé <3"));
    EXPECT_THAT(whole, ElementsAreArray(std::vector<std::u32string>(shown.size(), U"Olé <3")));
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], label->Text());
}

TEST_F(TypewriterTest, AnEmptyLineTakesOneStep) {
    TypeOut("");
    Record();
    EXPECT_EQ(label->Text(), "<color=#00000000></color>");
    Run(0.05f);
    EXPECT_TRUE(finished.empty());
    Run(0.1f);
    EXPECT_EQ(finished.size(), 1u);
}

// A model's answer goes on a literal label: its tags are text, revealed a character at a time like any other.
TEST_F(TypewriterTest, ALiteralLabelShowsMarkUpAsItStands) {
    label->format.literal = true;
    const std::string answer = "<color=red>é";
    TypeOut(answer);
    std::vector<std::string> read{label->PlainText()};
    for (float elapsed = 0; elapsed < 1.5f; elapsed += FrameTime) {
        RunFrames();
        if (label->PlainText() != read.back())
            read.push_back(label->PlainText());
    }
    ASSERT_EQ(read.size(), 13u);
    EXPECT_EQ(read[0], "");
    EXPECT_EQ(read[11], "<color=red>");
    EXPECT_EQ(read[12], answer);
    EXPECT_THAT(finished, ElementsAre(answer));
}

} // namespace
} // namespace Game
