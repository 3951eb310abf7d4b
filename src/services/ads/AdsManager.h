#pragma once

#include "core/Prelude.h"
#include "core/Signal.h"

namespace Game {

// Rewarded ads. A screen registers on both signals just before it shows one, and leaves both when either is raised.
class AdsManager : public Service {
public:
    Signal<> OnRewardedAdShown, OnRewardedAdFailedOrDismissed;

    bool IsRewardedReady() const;
    bool IsRewardedShowing() const;
    bool IsAdShowing() const;
    void LoadRewardedAd();
    void ShowRewardedAd();
};

} // namespace Game
