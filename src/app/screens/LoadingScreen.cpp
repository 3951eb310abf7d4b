/*
 * Builds the loading cover and the title picture that the splash uses too. BuildLoadingScreen lays
 * the art down first, then adds a progress bar, a start button and a failure notice, and gives
 * them to the UILoading component that it returns. The three start hidden, and the holder of that
 * component brings them up.
 */
#include "app/screens/LoadingScreen.h"

#include "app/ui/Widgets.h"
#include "flow/ui/UILoading.h"
#include "flow/ui/UILoadingBarHandler.h"
#include "platform/storage/Files.h"
#include "platform/ui/UiParticles.h"

namespace Game {
namespace {

Slider* LoadingBar(Parent cover) {
    Slider* bar = Bar(cover, Theme::Ember, {.anchor = Bottom, .y = 130, .width = 780, .height = 56});
    // The bar shows progress, so a finger must not drag it.
    bar->interactable = false;
    Label(bar, "Saddling up...", {}, {.anchor = Top, .y = 76});

    auto& tip = bar->Host().Add<UILoadingBarHandler>();
    tip._slider = bar;
    tip._handler = Icon(bar, "effects/Star", 96);
    tip._gradient = Gradient::Between(Theme::Ember, Theme::Gold);
    // As the slider's handle, the star travels with the end of the fill.
    bar->handle = tip._handler->Frame();
    return bar;
}

SceneObject* FailureNotice(Parent cover) {
    auto panel = Column(cover, Theme::Parchment, {.anchor = Anchor::At(0.5f, 0.2f), .width = 900, .gap = 16});
    Icon(panel, "ui/IconWarning", 120);
    Heading(panel, "The game data could not be loaded");
    Label(panel, "Close the game and start it again.");
    return panel;
}

} // namespace

SceneObject& BuildTitleArt(SceneObject& screen) {
    Backdrop(screen, "ui/MenuBackdrop");
    auto& embers = Box(screen, "embers")->Add<UiParticles>();
    // Without the file the embers run on default settings, so the title art does not depend on it.
    embers.settings = Files::TryLoadContent<ParticleSettings>("config/title-embers.json").value_or(ParticleSettings());
    return Picture(screen, "ui/Logo", {.anchor = Anchor::At(0.5f, 0.72f), .width = 920})->Host();
}

UILoading& BuildLoadingScreen(SceneObject& cover) {
    BuildTitleArt(cover);

    auto& loading = cover.Add<UILoading>();
    // The bar and the start button have the same anchor and height above the edge, so one takes
    // the other's place.
    loading._loadingSlider = LoadingBar(cover);
    loading._tapToStart = PrimaryButton(cover, "start", "TAP TO START", {.anchor = Bottom, .y = 130});
    loading._failureNotice = FailureNotice(cover);
    for (Parent hidden : {Parent(loading._loadingSlider), Parent(loading._tapToStart), Parent(loading._failureNotice)})
        hidden->SetActive(false);
    return loading;
}

} // namespace Game
