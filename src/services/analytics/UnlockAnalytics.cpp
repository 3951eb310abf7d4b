/*
 * Reports a popup as shown whenever its component is enabled, and as closed when its continue
 * button is clicked.
 */
#include "services/analytics/UnlockAnalytics.h"

#include "platform/ui/Button.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

void SpireUnlockPanelAnalytics::Awake() {
    // Subscribed in Awake rather than OnEnable, so that showing the popup again does not add a
    // second subscription and report one click twice.
    _btnContinue->OnClick.Subscribe(this, &SpireUnlockPanelAnalytics::OnContinue);
}

void SpireUnlockPanelAnalytics::OnEnable() {
    Services::Get<AnalyticsService>().TrackSacredSpireUnlockedPopup();
}

void SpireUnlockPanelAnalytics::OnContinue() {
    Services::Get<AnalyticsService>().TrackSacredSpireUnlockedPopupClosed();
}

void StageUnlockAnalytics::Awake() {
    _btnContinue->OnClick.Subscribe(this, &StageUnlockAnalytics::OnContinue);
}

void StageUnlockAnalytics::OnEnable() {
    Services::Get<AnalyticsService>().TrackStageUnlockedPopup(stage);
}

void StageUnlockAnalytics::OnContinue() {
    Services::Get<AnalyticsService>().TrackStageUnlockedPopupClosed(stage);
}

} // namespace Game
