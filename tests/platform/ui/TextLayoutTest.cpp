/*
 * Lays out short texts and checks where the lines break, how far the font shrinks and which markup
 * counts as colour. Widths are measured with the same font and size as the layout, so the tests
 * depend on how many letters fit, not on the font's own measures.
 */
#include "platform/ui/TextLayout.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using testing::ElementsAre;

constexpr float Size = 40;

std::vector<std::string> Lines(std::string_view text, float width) {
    const TextLayout layout = TextLayout::Of(ParseMarkup(text), Font::Get(), Size, width);
    // Sized by the line widths rather than by the glyphs, so that an empty line still appears.
    // Spaces leave no glyph, which is why "nn nn" comes back as "nnnn".
    std::vector<std::string> lines(layout.lineWidths.size());
    for (const TextLayout::Glyph& glyph : layout.glyphs)
        lines[glyph.line] += static_cast<char>(glyph.character.code);
    return lines;
}

float Width(std::string_view text) {
    return Font::Get().Width(text, Size);
}

TEST(TextLayoutTest, BreaksBetweenWordsAndSplitsOnlyWhatCannotFit) {
    EXPECT_THAT(Lines("nn nn nnn", Width("nn nn")), ElementsAre("nnnn", "nnn"));
    EXPECT_THAT(Lines("n nnnnnnn", Width("nnnn")), ElementsAre("n", "nnnn", "nnn"));
    EXPECT_THAT(Lines("n\n\nn", 1000), ElementsAre("n", "", "n"));
    // Even without room a line takes one letter; otherwise the breaking would not advance.
    EXPECT_THAT(Lines("nn", 0), ElementsAre("n", "n"));
    EXPECT_THAT(Lines("<color=red>nn</color> nn", Width("nn nn")), ElementsAre("nnnn"));
}

TEST(TextLayoutTest, ShrinksToKeepAWordWholeButNotBelowTheMinimum) {
    const auto text = ParseLiteral("nnnnnnnn");
    const TextLayout fitted = TextLayout::Fitted(text, Font::Get(), Size, 10, {Width("nnnnnn"), 1000}, true);
    EXPECT_EQ(fitted.lineWidths.size(), 1u);
    // Eight letters in the room of six need about 40 * 6 / 8 = 30.
    EXPECT_NEAR(fitted.fontSize, 29, 1.5);
    EXPECT_EQ(TextLayout::Fitted(text, Font::Get(), Size, 10, {1, 1}, true).fontSize, 10);
}

TEST(MarkupTest, ColoursNestAndAnythingElseIsText) {
    const auto text = ParseMarkup("<color=#ff0000>a<color=blue>b</color>c</color>d");
    ASSERT_EQ(text.size(), 4u);
    EXPECT_TRUE(text[0].color == Colors::Red && text[1].color == Colors::Blue && text[2].color == Colors::Red);
    // Once the outer tag is closed there is no colour at all, rather than a default one.
    EXPECT_FALSE(text[3].color);
    for (const char* plain : {"1 < 2", "<color=#ff00zz>a", "<color=red", "<b>a</b>"})
        EXPECT_EQ(StripMarkup(plain), plain);
}

} // namespace
} // namespace Platform
