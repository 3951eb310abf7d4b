#pragma once

namespace Playtest {

class Session;

// Plays like a fair player, by sight and thumb alone, until that many more seconds of level time have passed or the
// revive offer or an end screen is up. Throws Failure when the game stands still for a minute with nothing to press.
void PlayAsBot(Session& session, float seconds, bool walks);

} // namespace Playtest
