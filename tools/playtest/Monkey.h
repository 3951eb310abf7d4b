#pragma once

namespace Playtest {

class Session;

// Taps, drags, types, steers, and switches focus and network at random for that much engine time, on whatever screen
// is up. Now and then, and at the end, it proves that it is not trapped by finding its way back into play or out to
// the menu. Throws Failure when it cannot, or when the game has logged an exception.
void PlayAsMonkey(Session& session, float seconds);

} // namespace Playtest
