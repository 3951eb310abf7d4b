/*
 * Builds the parts that show something: text, pictures, icons, bars and counters. Each starts as a
 * Box with an image or a label on it, and the larger ones are put together from the smaller. Text
 * picks its colour and outline from the surface it is put on, so the surface has to be there
 * before the label is added.
 */
#include "app/ui/Displays.h"

#include "app/ui/Containers.h"
#include "app/ui/PopupStack.h"
#include "platform/ui/LayoutGroup.h"

namespace Game {
namespace {

constexpr float WidestLine = 1080 - 2 * Theme::ScreenMargin;
constexpr float SmallestShrink = 0.55f;
constexpr float RibbonHeight = 150;
constexpr float BarHeight = 48;

// Where a title is the first thing on a panel, the panel's layout: the title then crowns the panel.
const StackLayout* PanelToCrown(Parent parent, const Place& place) {
    const StackLayout* layout = parent->Get<StackLayout>();
    // The child count must be read before Title adds anything to the panel. A place with an anchor
    // rules crowning out, since the caller has then chosen the spot.
    const bool isFirst = parent->ChildCount() == 0 && !place.anchor;
    return isFirst && layout && layout->direction == Vertical && parent->Get<Image>() ? layout : nullptr;
}

} // namespace

TextLabel* Label(Parent parent, std::string text, const TextLook& look, const Place& place) {
    const bool outlined = look.outlined.value_or(!IsOnLightSurface(parent));
    TextLabel& label = Box(parent, "label", place)->Add<TextLabel>(std::move(text));
    // Body text of 44 shrinks no further than 24.2.
    label.format = {.size = look.size,
                    .minSize = look.size * SmallestShrink,
                    .weight = look.heavy ? FontWeight::Black : FontWeight::Bold,
                    .wrap = look.wrap,
                    .literal = look.literal};
    // An outline always goes with cream, even on parchment when the caller asks for one, unless a
    // colour is given. Brown is left for plain text on a light surface.
    label.color = look.color.value_or(outlined || !IsOnLightSurface(parent) ? Theme::Cream : Theme::Brown);
    label.align = look.align;
    // Both scale with the text: a heavy outlined title of 68 gets an outline of about 6.2 and a
    // shadow of about 4.9.
    label.outline = outlined ? look.size / 11 : 0;
    label.shadow = outlined && look.heavy ? look.size / 14 : 0;
    // Box has already set the maximum from the place; this tightens the width to at most 1008, so
    // that a long line wraps or shrinks before it leaves the screen.
    label.Frame().maxSize.x = std::min(place.maxWidth, WidestLine);
    return &label;
}

TextLabel* Heading(Parent parent, std::string text, const Place& place) {
    const Color color = IsOnLightSurface(parent) ? Theme::Brown : Theme::Gold;
    return Label(parent, std::move(text), {.size = Theme::HeadingText, .color = color, .heavy = true}, place);
}

TextLabel* Title(Parent parent, std::string text, const Place& place) {
    // The ribbon counts as dark, so its title is cream with an outline even when the panel beneath
    // is parchment.
    constexpr Theme::Surface Ribbon{"ui/Ribbon", {140, 0, 140, 24}, false};
    constexpr float Rise = 52; // of the ribbon over the panel's edge

    SceneObject* ribbon = nullptr;
    if (const StackLayout* panel = PanelToCrown(parent, place)) {
        // The anchored ribbon takes no room in the column, so a spacer keeps the content clear of
        // it. Of its 150, 98 hang below the panel's edge; with a top padding of 72 the spacer is
        // 98 - 72 - 16 = 10. Padding above 82 would turn that negative, hence the floor of 0.
        Spacer(parent, std::max(RibbonHeight - Rise - panel->padding.high.y - 16, 0.0f));
        ribbon = Row(parent, Ribbon, {.anchor = TopEdge, .y = Rise, .height = RibbonHeight, .margin = 56});
    } else {
        ribbon = Row(parent, Ribbon, place.OrSize(Fit, RibbonHeight));
        ribbon->Add<GivesWayToPopups>();
        RectTransform& rect = *ribbon->Get<RectTransform>();
        rect.minSize.x = 640;
        rect.maxSize.x = std::min(place.maxWidth, WidestLine);
    }
    return Label(ribbon, std::move(text), {.size = Theme::TitleText, .heavy = true, .wrap = false});
}

Image* Icon(Parent parent, Sprite sprite, float size, const Place& place) {
    // Sizes in the place win over `size`, which only fills in those left out.
    Image& image = Box(parent, "icon", place.OrSize(size, size))->Add<Image>(sprite);
    image.fit = ImageFit::Contain;
    return &image;
}

Image* Picture(Parent parent, Sprite sprite, const Place& place) {
    Image& image = Box(parent, "picture", place)->Add<Image>(sprite);
    // An anchor whose two corners differ stretches along at least one axis, so the picture has to
    // follow the box rather than keep its shape.
    const bool fills = place.anchor && place.anchor->min != place.anchor->max;
    image.fit = sprite.Border().Any() || fills ? ImageFit::Stretch : ImageFit::Contain;
    return &image;
}

Image* Backdrop(Parent parent, Sprite sprite) {
    Image& image = Box(parent, "backdrop", {.anchor = Stretch})->Add<Image>(sprite);
    image.fit = ImageFit::Cover;
    return &image;
}

Image* Block(Parent parent, Color color, const Place& place) {
    Image& image = Box(parent, "block", place)->Add<Image>(Sprite::White());
    image.color = color;
    return &image;
}

Image* Divider(Parent parent) {
    // Naming a place here replaces Block's stretching default, so the line has no anchor and takes
    // its turn in the column.
    return Block(parent, (IsOnLightSurface(parent) ? Theme::Brown : Theme::Cream).WithAlpha(0.2f), {.height = 4});
}

Image* IconSlot(Parent parent, Sprite sprite, float size, const Place& place) {
    Image* socket = Picture(parent, "ui/Slot", place.OrSize(size, size));
    // Borders shrink with a small socket but never grow: at 64 they are halved, at 256 they stay
    // at full scale.
    socket->borderScale = std::min(size / Theme::ThumbSize, 1.0f);
    return Icon(socket, sprite, size * 0.8f);
}

Slider* Bar(Parent parent, Color color, const Place& place) {
    const Place sized = place.OrSize(Fit, BarHeight);
    // Taken from the resolved height, as an unset one is negative. A bar 24 high gives 0.5, so its
    // border is halved and the fill's inset is 4; from 48 up both stay at full size.
    const float thinness = std::min(sized.height / BarHeight, 1.0f);
    Image* frame = Picture(parent, "ui/BarFrame", sized);
    Slider& bar = frame->Host().Add<Slider>();
    bar.fill = Picture(frame, "ui/BarFill", {.anchor = Stretch, .margin = 8 * thinness});
    bar.fill->color = color;
    frame->borderScale = bar.fill->borderScale = thinness;
    return &bar;
}

TextLabel* CurrencyPill(Parent parent, Sprite icon, std::string amount, const Place& place) {
    Place inner = place.OrSize(Fit, 76);
    inner.gap = 8;
    inner.padding = Insets(-10, 0, 26, 0); // the icon overhangs the left end
    SceneObject* pill = Row(parent, Theme::Dark, inner);
    pill->Get<RectTransform>()->minSize.x = 220;
    // At the default height of 76 the icon is 88, larger than the pill it sits on.
    Icon(pill, icon, inner.height + 12);
    return Label(pill, std::move(amount), {.align = Align::End, .heavy = true, .wrap = false}, {.grow = 1});
}

} // namespace Game
