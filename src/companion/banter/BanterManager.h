#pragma once

#include <string>

#include "core/Signal.h"
#include "core/Singleton.h"

namespace Game {

// Puts a line on the ticker, has it spoken, and takes it down again. Every line has a timer of its own, and the first
// to end hides whatever the ticker shows by then.
class BanterManager : public Singleton<BanterManager> {
public:
    enum class TimeBase { Game, Engine }; // only game time stands still in a pause

    static inline Signal<const std::string&> ShowBanterSignal;
    static inline Signal<> HideBanterSignal;

    void ShowBanter(const std::string& response);
    void HideBanter();
    void ShowAndHideBanter(const std::string& response, float duration, TimeBase timeBase = TimeBase::Game);

private:
    // Hides the ticker after the duration, or as soon as the run's rules allow no banter.
    Routine WaitAndCheck(float duration, TimeBase timeBase);
};

} // namespace Game
