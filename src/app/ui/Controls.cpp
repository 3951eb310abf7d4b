/*
 * Builds settings rows, text and dropdown fields and the joystick's art from boxes, labels and
 * pictures. Each builder lays out the parts first or as it goes, then hands the platform component
 * those it drives, such as a slider's fill and knob or a field's label. Sizes that a caller leaves
 * out of a field's place are filled in here.
 */
#include "app/ui/Controls.h"

#include "app/ui/Buttons.h"
#include "app/ui/Containers.h"
#include "app/ui/Displays.h"
#include "platform/ui/Canvas.h"

namespace Game {
namespace {

constexpr float RowHeight = 104;
constexpr float FieldHeight = 120;
constexpr float CaptionWidth = 190; // the same for every slider, so that their tracks line up
constexpr Color LockedTint{1, 1, 1, 0.5f};

// The caption's place settles which side takes the spare room. A slider's caption is fixed at 190
// and its track grows; a toggle's caption grows and so pushes the switch to the right end.
SceneObject* SettingRow(Parent parent, const std::string& caption, Sprite icon, const Place& captionPlace) {
    SceneObject* row = Row(parent, {.height = RowHeight, .gap = 16});
    if (icon)
        Icon(row, icon, 72);
    Label(row, caption, {.align = Align::Start}, captionPlace);
    return row;
}

Button& OptionRow(SceneObject& list, const std::string& option, bool chosen) {
    SceneObject* row = Row(list, {.height = RowHeight, .padding = Insets(12, 0)});
    // The label takes the spare room, so a check mark added after it lands at the right end.
    Label(row, option, {.align = Align::Start, .wrap = false, .literal = true}, {.grow = 1});
    if (chosen)
        Icon(row, "ui/IconCheck", 56);
    Button& button = *MakeButton(row, "option");
    button.sound = {}; // a dropdown is as silent as the sliders and switches beside it
    return button;
}

} // namespace

Slider* SliderRow(Parent parent, std::string caption, Sprite icon) {
    SceneObject* row = SettingRow(parent, caption, icon, {.width = CaptionWidth, .height = RowHeight});
    // The caption is moved away only here, once SettingRow has read it for the label.
    Slider& slider = Box(row, std::move(caption), {.width = 300, .height = RowHeight, .grow = 1})->Add<Slider>();
    Image* track = Picture(slider, "ui/SliderTrack", {.anchor = Across, .height = 44, .margin = 22});
    // Inset by 10 within a track 44 high, the fill is 24 high.
    slider.fill = Picture(track, "ui/BarFill", {.anchor = Stretch, .margin = 10});
    slider.fill->color = Theme::Ember;
    // The knob belongs to the slider's box, not to the track, and is added after it, so it lies
    // over both track and fill.
    slider.handle = Icon(slider, "ui/SliderKnob", 84)->Frame();
    return &slider;
}

Toggle* ToggleRow(Parent parent, std::string caption, Sprite icon) {
    SceneObject* row = SettingRow(parent, caption, icon, {.height = RowHeight, .grow = 1});
    Toggle& toggle = Box(row, std::move(caption), {.height = RowHeight})->Add<Toggle>();
    toggle.look = {.disabledTint = LockedTint, .pressedScale = 0.94f};
    toggle.onSprite = "ui/ToggleOn";
    toggle.offSprite = "ui/ToggleOff";
    toggle.icon = Picture(toggle, toggle.offSprite);
    return &toggle;
}

InputField* TextField(Parent parent, std::string name, std::string placeholder, const Place& place) {
    SceneObject* box = Row(parent, Theme::Paper, place.OrSize(Fit, FieldHeight));
    box->name = std::move(name);
    // The window asks for no width of its own and takes what the row can spare, so long text
    // cannot widen the field. The mask cuts off what runs past it.
    SceneObject* window = Box(box, "window", {.width = 0, .height = FieldHeight - 24, .grow = 1});
    window->Add<RectMask>();

    InputField& field = box->Add<InputField>();
    field.Frame().minSize.x = 400;
    field.placeholder = Label(window, std::move(placeholder),
                              {.color = Theme::Faded, .align = Align::Start, .wrap = false}, {.anchor = Stretch});
    field.label = Label(window, "", {.color = Theme::Ink, .wrap = false, .literal = true}, {.anchor = Left});
    // Label caps its width at 1008. A typed line may be longer and must run on beneath the mask,
    // so the cap is lifted.
    field.label->Frame().maxSize.x = INFINITY;
    return &field;
}

Dropdown* DropdownField(Parent parent, std::string name, std::vector<std::string> options, const Place& place) {
    SceneObject* box = Row(parent, Theme::Paper, place.OrSize(Fit, FieldHeight));
    box->name = std::move(name);

    Dropdown& dropdown = box->Add<Dropdown>();
    dropdown.Frame().minSize.x = 400;
    dropdown.look.disabledTint = LockedTint;
    dropdown.options = std::move(options);
    dropdown.label = Label(box, "", {.align = Align::Start, .wrap = false, .literal = true}, {.grow = 1});
    Icon(box, "ui/IconNext", 56)->Host().SetLocalRotation(-90);
    dropdown.makeRow = OptionRow;
    dropdown.makeList = [](SceneObject& popup) -> SceneObject& {
        return *Column(popup, Theme::Paper, {.gap = 0, .padding = 20});
    };
    return &dropdown;
}

void DressJoystick(Joystick& joystick) {
    Image* base = Picture(joystick, "ui/JoystickBase", {.anchor = Bottom, .y = 220});
    joystick.background = base->Frame();
    // The group is on the base and the knob is the base's child, so one alpha fades both.
    joystick.fade = base->Host().Add<CanvasGroup>();
    joystick.handle = Picture(base, "ui/JoystickKnob")->Frame();
}

} // namespace Game
