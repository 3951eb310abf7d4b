#pragma once

#include "core/Prelude.h"

namespace Game {

// Adds up unpaused play over all launches and reports 5, 10 and 15 minutes, once each. After the last it removes
// itself.
class SingularPlaytimeCounter : public Component {
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override { StoreCounter(); }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { StoreCounter(); }

private:
    bool IsFinished() const;
    void SkipSentMilestones();
    void StoreCounter() const;

    double _playtimeCounter = 0; // seconds
    size_t _nextMilestone = 0;
};

} // namespace Game
