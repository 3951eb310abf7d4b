/*
 * Builds the start-up picture from the title art shared with the loading cover, and sets it in
 * motion: the logo springs from 0.8 to full size, three stars pulse, and a dark cover clears.
 */
#include "app/screens/SplashScreen.h"

#include "app/screens/LoadingScreen.h"
#include "app/ui/Widgets.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace Game {

namespace {

// Three stars that swell in turn, for a start-up that has to wait for the network.
void BusyDots(Parent screen) {
    auto dots = Row(screen, {.anchor = Anchor::At(0.5f, 0.07f), .gap = 20});
    for (int index = 0; index < 3; ++index) {
        Image* dot = Icon(dots, "effects/Star", 64);
        dot->color = Theme::Gold;
        dot->Host().SetLocalScale(0.5f);
        // The delays are 0, 0.15 and 0.3 seconds, which makes the swelling run along the row.
        Tweens::Scale(dot->Host(), 1.1f, 0.45f)
            .SetDelay(0.15f * index)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    }
}

} // namespace

void BuildSplashScreen(SceneObject& root) {
    auto screen = FullScreen(root, "Splash");
    SceneObject& logo = BuildTitleArt(*screen);
    logo.SetLocalScale(0.8f);
    Tweens::Scale(logo, 1.0f, 0.5f).SetEase(Ease::OutBack);
    BusyDots(screen);
    // Added last, so it covers the whole picture before it fades.
    Tweens::Fade(*Block(screen, Theme::Ink), 0, 0.4f);
}

} // namespace Game
