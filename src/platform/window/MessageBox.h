#pragma once

#include <string>

namespace Platform {

// A message in a window of the desktop's own, for a launcher that has no window of its own to say it in. Waits until
// the player closes it. Where no display can show it, nothing is shown.
void ShowMessageBox(const std::string& title, const std::string& text);

} // namespace Platform
