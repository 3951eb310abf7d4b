/*
 * Builds small trees of rectangles below a canvas and compares their edges on the screen with
 * numbers worked out by hand. Child makes a rectangle, and a layout group added to its host then
 * places that rectangle's children. Edges refreshes the interface before it measures, so a test
 * may change sizes, texts or flags and simply measure again. The numbers rest on a canvas of 1080
 * by 1920 whose origin is the bottom left corner.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineTest.h"

namespace Platform {
namespace {

class LayoutTest : public EngineTest {
protected:
    static RectTransform& Child(Component& parent, Vec2 size = {Fit, Fit}, Anchor anchor = Anchors::BottomLeft) {
        RectTransform& rect = parent.Host().CreateChild("child").Add<RectTransform>();
        rect.size = size;
        rect.anchor = anchor;
        return rect;
    }

    // Left, bottom, right and top on the screen.
    static std::vector<int> Edges(const RectTransform& rect) {
        // Without the refresh, changes made since the last one would not show in the rectangle.
        UiSystem::Get().Refresh();
        const Rect area = rect.ScreenRect();
        return {RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.max.x), RoundToInt(area.max.y)};
    }

    Canvas& canvas = CreateObject("canvas").Add<Canvas>();
};

using testing::ElementsAre;

TEST_F(LayoutTest, AnchorsHoldCornersAndStretchEdges) {
    RectTransform& corner = Child(canvas, {100, 50}, Anchors::TopRight);
    corner.anchoredPosition = {-10, -20};
    // The right edge is 1080 - 10 and the top 1920 - 20; the size then reaches inwards from there.
    EXPECT_THAT(Edges(corner), ElementsAre(970, 1850, 1070, 1900));

    RectTransform& bar = Child(canvas, {Fit, 80}, Anchors::BottomEdge);
    bar.margin = {10, 0, 30, 0};
    // On the stretched axis the margins set the width: from 10 to 1080 - 30.
    EXPECT_THAT(Edges(bar), ElementsAre(10, 0, 1050, 80));
}

TEST_F(LayoutTest, TheObjectsTransformAppliesOnTopAndReachesChildren) {
    RectTransform& parent = Child(canvas, {200, 100});
    RectTransform& child = Child(parent, {20, 10});
    parent.Host().SetLocalPosition({400, 450, 0});
    parent.Host().SetLocalScale(2);
    parent.Host().SetLocalRotation(90);
    // The parent turns about its centre, now at (500, 500). The child's centre lies (-90, -45)
    // from it, which doubled and turned by 90 degrees is (90, -180), so it lands on (590, 320).
    // Its 20 by 10 becomes 20 wide and 40 high.
    EXPECT_THAT(Edges(child), ElementsAre(580, 300, 600, 340));
    child.screenPosition = {50, 60};
    // The position given is that of the centre, and the parent's scale and rotation still shape
    // the size.
    EXPECT_THAT(Edges(child), ElementsAre(40, 40, 60, 80));
}

TEST_F(LayoutTest, AColumnFitsItsActiveChildrenAndTheirWrappedText) {
    RectTransform& column = Child(canvas, {320, Fit});
    StackLayout& layout = column.Host().Add<StackLayout>(Vertical);
    layout.gap = 20;
    layout.padding = 10;
    layout.stretch = true;
    RectTransform& first = Child(column, {100, 40});
    Child(column, {100, 500}).Host().SetActive(false);
    Child(column, {100, 500}).ignoreLayout = true;
    TextLabel& label = Child(column).Host().Add<TextLabel>("nnnnnnn nnnnnnn");
    label.format.size = 50;

    // The label is stretched to 320 less the padding, wraps into two lines of 60 and ends 10 above
    // the bottom.
    EXPECT_THAT(Edges(label.Frame()), ElementsAre(10, 10, 310, 130));
    // A child with a width of its own is not stretched but centred: (320 - 100) / 2 = 110. Its
    // bottom is the label's top plus the gap.
    EXPECT_THAT(Edges(first), ElementsAre(110, 150, 210, 190));
    label.SetText("n");
    // One line less takes 60 off the column: 10 + 40 + 20 + 60 + 10 = 140.
    EXPECT_THAT(Edges(column), ElementsAre(0, 0, 320, 140));
}

TEST_F(LayoutTest, ARowSharesSpareRoomAndSqueezesOnlyWhatFits) {
    RectTransform& row = Child(canvas, {500, 10});
    row.Host().Add<StackLayout>(Horizontal);
    RectTransform &fixed = Child(row, {100, 10}), &one = Child(row, {Fit, 10}), &three = Child(row, {Fit, 10});
    one.flexible = 1;
    three.flexible = 3;
    // The spare 400 is shared one to three, so the last child is 300 wide and begins at 200.
    EXPECT_THAT(Edges(three), ElementsAre(200, 0, 500, 10));

    one.flexible = three.flexible = 0;
    // Together 800 where 400 are left: both shrink to 200, while the fixed size stays whole.
    one.minSize.x = three.minSize.x = 400;
    EXPECT_THAT(Edges(fixed), ElementsAre(0, 0, 100, 10));
    EXPECT_THAT(Edges(three), ElementsAre(300, 0, 500, 10));
}

TEST_F(LayoutTest, AGridFillsRowByRowFromTheTop) {
    RectTransform& grid = Child(canvas);
    grid.Host().Add<GridLayout>(2).gap = 10;
    Child(grid, {100, 50});
    RectTransform &second = Child(grid), &third = Child(grid, {20, 10});
    // The cells take the largest child's size, 100 by 50. A child without a size fills its cell;
    // the third, smaller one is centred in its own.
    EXPECT_THAT(Edges(second), ElementsAre(110, 60, 210, 110));
    EXPECT_THAT(Edges(third), ElementsAre(40, 20, 60, 30));
}

} // namespace
} // namespace Platform
