#pragma once

#include <functional>

namespace Playtest {

class Session;

// Plays like a fair player, by sight and thumb alone, until that many more seconds of level time have passed or the
// revive offer or an end screen is up, or until `done` holds (when given), so that a script can catch a moment of
// play without standing still for it. Throws Failure when the game stands still for a minute with nothing to press.
void PlayAsBot(Session& session, float seconds, bool walks, const std::function<bool()>& done);

} // namespace Playtest
