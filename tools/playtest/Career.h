#pragma once

#include <string>

namespace Playtest {

// The past of a returning player, so that a script can start where he would be after some evenings of play.
struct Career {
    int openStages = 1;
    bool hasFullSpire = false;

    // Leaves his save in a data folder, with the tutorials played and nothing left to announce.
    void WriteTo(const std::string& dataFolder) const;
};

} // namespace Playtest
