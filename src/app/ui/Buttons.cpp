/*
 * Makes the buttons of the interface from pictures, rows and labels. The text buttons share
 * TextButton and differ in their pictures, while IconButton builds on a round one. Both call
 * MakeButton for the sound and then set a look of their own. WithIcon and AnswersBack change a
 * finished button and return it, so that calls can be nested.
 */
#include "app/ui/Buttons.h"

#include "app/ui/Containers.h"
#include "app/ui/Displays.h"

namespace Game {
namespace {

constexpr Color DisabledTint{0.8f, 0.78f, 0.76f, 1};
constexpr float FaceLift = 8; // the middle of a button's face lies this far above the middle of its picture

Button* TextButton(Parent parent, std::string name, std::string text, const char* normal, const char* pressed,
                   const Place& place) {
    Place inner = place.OrSize(Fit, Theme::ButtonHeight);
    inner.gap = 12;
    // Shrinks the contents of a low button but never enlarges them. At half of Theme::ButtonHeight
    // the scale is 0.5: a side padding of 24, a least width of 150 and text of size 27.
    const float scale = std::min(inner.height / Theme::ButtonHeight, 1.0f);
    // The padding of twice FaceLift takes 16 from one end at full scale, which moves the middle of
    // the contents by 8, onto the middle of the face.
    SceneObject* plate = Row(parent, {normal, {48 * scale, 0, 48 * scale, 2 * FaceLift * scale}, false}, inner);

    Button* button = MakeButton(plate, std::move(name));
    button->Frame().minSize.x = 300 * scale;
    button->background = plate->Get<Image>();
    // Measured against the picture's own height, not the theme's: a picture 120 high on a button
    // of 60 gets borders at half size.
    button->background->borderScale = std::min(inner.height / Sprite(normal).Size().y, 1.0f);
    // Replaces the whole look, including the pressedScale from MakeButton, so that is given again.
    button->look = {.normal = normal,
                    .pressed = pressed,
                    .disabled = "ui/ButtonDisabled",
                    .disabledTint = DisabledTint,
                    .pressedScale = 0.97f};
    button->label = Label(plate, std::move(text), {.size = 54 * scale, .heavy = true, .wrap = false});
    return button;
}

} // namespace

Button* PrimaryButton(Parent parent, std::string name, std::string text, const Place& place) {
    return TextButton(parent, std::move(name), std::move(text), "ui/ButtonPrimary", "ui/ButtonPrimaryPressed", place);
}

Button* SecondaryButton(Parent parent, std::string name, std::string text, const Place& place) {
    return TextButton(parent, std::move(name), std::move(text), "ui/ButtonSecondary", "ui/ButtonSecondaryPressed",
                      place);
}

Button* DangerButton(Parent parent, std::string name, std::string text, const Place& place) {
    return TextButton(parent, std::move(name), std::move(text), "ui/ButtonDanger", "ui/ButtonDangerPressed", place);
}

// For buttons with a label, whose text size sets the icon's: 54 gives 75.6. The icon is made last,
// so it has to be moved to index 0 to stand before the text in the row.
Button* WithIcon(Button* button, Sprite icon) {
    button->icon = Icon(button, icon, button->label->format.size * 1.4f);
    button->icon->Host().SetSiblingIndex(0);
    return button;
}

Button* PriceButton(Parent parent, std::string name, Sprite currency, std::string price, const Place& place) {
    return WithIcon(PrimaryButton(parent, std::move(name), std::move(price), place), currency);
}

Button* IconButton(Parent parent, std::string name, Sprite icon, const Place& place) {
    // A negative width means that the caller gave none.
    const float size = place.width < 0 ? Theme::ThumbSize : place.width;
    Image* disc = Icon(parent, "ui/ButtonRound", size, place);
    Button* button = MakeButton(disc, std::move(name));
    button->background = disc;
    button->look = {.normal = disc->sprite,
                    .pressed = "ui/ButtonRoundPressed",
                    .disabled = "ui/ButtonRoundDisabled",
                    .disabledTint = DisabledTint,
                    .pressedScale = 0.92f};
    button->icon = Icon(disc, icon, size * 0.56f, {.y = size * 0.04f});
    return button;
}

Button* CloseButton(Parent panel, std::string name) {
    Button* button = IconButton(panel, std::move(name), "ui/IconClose", {.anchor = TopRight, .x = 30, .y = 36});
    button->sound = "sfx/Back";
    return button;
}

Button* AnswersBack(Button* button) {
    button->answersBack = true;
    return button;
}

Button* MakeButton(Parent object, std::string name) {
    object->name = std::move(name);
    Button& button = object->Add<Button>();
    button.sound = "sfx/Button";
    button.look.pressedScale = 0.97f;
    return &button;
}

// Adds the Button directly, since MakeButton would give it the click sound.
Button* TapArea(Parent parent, std::string name, const Place& place) {
    return &Box(parent, std::move(name), place)->Add<Button>();
}

} // namespace Game
