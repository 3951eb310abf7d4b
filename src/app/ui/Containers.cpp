/*
 * Builds the boxes that the interface is laid out in, from full screens and popups to rows, grids
 * and scrolling lists. Columns and rows come from Stack, which turns a Place into the settings of
 * a StackLayout and fills in what the Place leaves open. A box with a surface carries a
 * SurfaceImage, which IsOnLightSurface looks for later to tell which colours will stand out.
 */
#include "app/ui/Containers.h"

#include "app/ui/PopIn.h"
#include "app/ui/PopupStack.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"

namespace Game {
namespace {

constexpr float ScrollGutter = 18;

// The picture of a surface, which remembers for the labels on it how light it is.
class SurfaceImage : public Image {
public:
    explicit SurfaceImage(const Theme::Surface& surface) : Image(surface.sprite), light(surface.light) {}

    const bool light;
};

// A null surface gives a bare box. Padding comes from the place, else from the surface, else there
// is none. A column without an align stretches its children across its width; naming any align,
// even Middle, turns that off, and a row never stretches. Columns pack from the start, rows round
// the middle.
SceneObject* Stack(Parent parent, Axis direction, const Theme::Surface* surface, const Place& place) {
    const bool isColumn = direction == Vertical;
    SceneObject* box = Box(parent, isColumn ? "column" : "row", place);
    if (surface)
        box->Add<SurfaceImage>(*surface);
    StackLayout& layout = box->Add<StackLayout>(direction);
    layout.gap = place.gap;
    layout.padding = place.padding.value_or(surface ? surface->padding : Insets());
    layout.stretch = isColumn && !place.align;
    layout.align = place.align.value_or(Align::Middle);
    layout.justify = place.justify.value_or(isColumn ? Align::Start : Align::Middle);
    return box;
}

} // namespace

SceneObject* FullScreen(Parent parent, std::string name, int order) {
    SceneObject* root = Box(parent, std::move(name), {.anchor = Stretch});
    root->Add<Canvas>(order);
    return root;
}

SceneObject* Popup(Parent parent, std::string name, int order, Color backdropColor) {
    SceneObject* root = FullScreen(parent, std::move(name), order);
    root->Add<PopIn>();
    root->Add<OpenPopup>();
    // Larger than the screen, so that it covers it while the popup is still small.
    Image& backdrop = Box(root, "backdrop", {.anchor = Stretch, .margin = -400})->Add<Image>(Sprite::White());
    backdrop.color = backdropColor;
    // Keeps taps from reaching what lies under the popup.
    backdrop.blocksTaps = true;
    return root;
}

SceneObject* Column(Parent parent, const Place& place) {
    return Stack(parent, Vertical, nullptr, place);
}

SceneObject* Column(Parent parent, const Theme::Surface& surface, const Place& place) {
    return Stack(parent, Vertical, &surface, place);
}

SceneObject* Row(Parent parent, const Place& place) {
    return Stack(parent, Horizontal, nullptr, place);
}

SceneObject* Row(Parent parent, const Theme::Surface& surface, const Place& place) {
    return Stack(parent, Horizontal, &surface, place);
}

SceneObject* GridOf(Parent parent, int columns, const Place& place) {
    SceneObject* box = Box(parent, "grid", place);
    GridLayout& layout = box->Add<GridLayout>(columns);
    layout.gap = place.gap;
    layout.padding = place.padding.value_or(Insets());
    return box;
}

// A negative length makes the spacer grow into the room that is left. Otherwise it measures that
// length along the parent's direction: 20 is a height in a column and a width in a row. A parent
// without a StackLayout leaves the size alone.
SceneObject* Spacer(Parent parent, float length) {
    SceneObject* spacer = Box(parent, "spacer", {.grow = length < 0 ? 1.0f : 0.0f});
    if (const StackLayout* layout = parent->Get<StackLayout>())
        spacer->Get<RectTransform>()->size[layout->direction] = length;
    return spacer;
}

ScrollView* ScrollList(Parent parent, const Place& place) {
    ScrollView& view = Box(parent, "list", place)->Add<ScrollView>();
    // Chosen once, so the parent must already stand on its surface when the list is made.
    view.thumbColor = (IsOnLightSurface(parent) ? Theme::Brown : Theme::Cream).WithAlpha(0.4f);
    view.content = Column(view, {.gap = place.gap,
                                 .padding = place.padding.value_or(Insets(ScrollGutter, 0)),
                                 .align = place.align,
                                 .name = "content"})
                       ->Get<RectTransform>();
    return &view;
}

// The nearest surface decides. Where there is none the answer is false, as on a dark one.
bool IsOnLightSurface(Parent object) {
    const SurfaceImage* surface = object->GetInParents<SurfaceImage>();
    return surface && surface->light;
}

} // namespace Game
