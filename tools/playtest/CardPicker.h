#pragma once

namespace Playtest {

class Session;

// On an open level-up screen: reads the cards under each tab, taps the one that a seasoned player would take, and
// confirms. It builds a few weapons up to their evolutions rather than collecting many.
void PickCard(Session& session);

} // namespace Playtest
