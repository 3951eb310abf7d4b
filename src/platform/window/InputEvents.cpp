/*
 * Turns SDL events into calls on the engine's Input. A key is looked up in a table from SDL's
 * scancodes to the platform's keys, a pointer event has its window position converted to the
 * game's coordinates first, and typed text passes as it came. Text entry is handled apart from the
 * events: the wish for it is compared with SDL's own state, and SDL is told only when the two
 * differ.
 */
#include "platform/window/InputEvents.h"

#include "platform/input/Input.h"
#include "platform/render/Overlay.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"

#include <SDL.h>

namespace Platform {
namespace {

// A scancode names a key by its place on the keyboard, so W, A, S and D stay together on a layout
// that prints other letters there. Two scancodes may give one Key, as both Enter keys do.
constexpr std::pair<SDL_Scancode, Key> Keys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},     {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},         {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_W, Key::W},           {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},           {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_F1, Key::F1},
    {SDL_SCANCODE_AC_BACK, Key::Back},
};

void ForwardKey(const SDL_KeyboardEvent& event, Input& input) {
    // A key that is not in the table is dropped here.
    const auto known = std::ranges::find(Keys, event.keysym.scancode, &std::pair<SDL_Scancode, Key>::first);
    if (known == std::end(Keys))
        return;
    // Held, it would open and close a popup over and over.
    const bool isBackKey = known->second == Key::Escape || known->second == Key::Back;
    // Repeats of the other keys go through as further presses.
    if (event.state == SDL_PRESSED && !(event.repeat && isBackKey))
        input.PressKey(known->second);
    else if (event.state == SDL_RELEASED)
        input.ReleaseKey(known->second);
}

} // namespace

void ForwardInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
    Input& input = Engine::Get<Input>();
    // The half goes to the middle of the point before scaling: at 2 pixels per point, x = 10
    // becomes 21, the centre of the pixels from 20 to 22 that the point covers.
    const auto at = [&](int x, int y) { return Screen::FromWindow((Vec2(x, y) + 0.5f) * pixelsPerPoint); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // A press on the bars around the game is not meant for it.
        if (event.button.button == SDL_BUTTON_LEFT && Screen::Bounds().Contains(at(event.button.x, event.button.y)))
            input.PressPointer(at(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // Unlike a press, a release counts on the bars too, so that a drag which began in the game
        // and left it still ends.
        if (event.button.button == SDL_BUTTON_LEFT)
            input.ReleasePointer(at(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION: input.MovePointer(at(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEWHEEL: input.TurnWheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: ForwardKey(event.key, input); break;
    case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
    default: break;
    }
}

void FollowTextInput() {
    const bool wanted = Engine::Get<Input>().wantsText || Overlay::WantsText();
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace Platform
