/*
 * Plays a timed card in place of an ad: the client's OnPresent starts a routine that fills the bar
 * and counts down. The end of that routine and the close button both lead to Close, which tells
 * the client whether the ad was watched through.
 */
#include "services/ads/HouseAdCard.h"

#include "platform/hosted/AdClient.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void HouseAdCard::Awake() {
    KeepAcrossScenes(Host());
    AdClient::Get().OnPresent.Subscribe(this, [this] { StartRoutine(Show()); });
    closeButton->OnClick.Subscribe(this, [this] { Close(/*wasWatchedToEnd=*/false); });
}

Routine HouseAdCard::Show() {
    card->SetActive(true);
    for (float watched = 0; watched < Duration;) {
        progress->SetValue(watched / Duration);
        // Rounded up: with 4.2 s left it says 5, and it says 1 until the time is over.
        countdownText->SetText(fmt::format("Reward in {}", std::ceil(Duration - watched)));
        co_await NextFrame();
        if (Engine::Current().HasFocus())
            watched += Clock::DeltaTime();
    }
    Close(/*wasWatchedToEnd=*/true);
}

void HouseAdCard::Close(bool wasWatchedToEnd) {
    // Stops the countdown, so that a card closed early cannot report a full watch later.
    StopAllRoutines();
    card->SetActive(false);
    AdClient::Get().Finish(wasWatchedToEnd);
}

} // namespace Game
