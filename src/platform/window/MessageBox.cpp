/*
 * Shows the text through SDL's simple message box, which works without a parent window and before
 * SDL is initialised.
 */
#include "platform/window/MessageBox.h"

#include <SDL.h>

namespace Platform {

void ShowMessageBox(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

} // namespace Platform
