/*
 * Shows the lines that DialogService hands over and reports back when the player wants the next
 * one. Each line passes through PlayLine, which hides the next button until the typewriter has
 * finished or Skip has cut it short.
 */
#include "flow/dialogue/UIDialog.h"

#include "flow/dialogue/DialogService.h"
#include "flow/dialogue/UIDialogHelper.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIStateService.h"

namespace Game {

void UIDialog::Awake() {
    Services::Get<DialogService>().Initialize(*this);
    nextButton->OnClick.Subscribe(this, &UIDialog::Next);
    skipButton->OnClick.Subscribe(this, &UIDialog::Skip);
}

void UIDialog::OnEnable() {
    // The exchange empties the memory, so enabling the popup again does not replay an old line.
    if (const auto line = std::exchange(_rememberedLine, std::nullopt))
        PlayLine(*line);
}

// The service outlasts the scene, and would keep the next run paused.
void UIDialog::OnDestroy() {
    if (DialogService* service = Services::Find<DialogService>(); service && service->IsPlaying())
        service->Abandon();
}

void UIDialog::DisplayDialog(const DialogLineAsset& nextDialog) {
    // The state goes first because it may be what activates the popup. If the popup is still
    // inactive afterwards, the line waits for OnEnable.
    Services::Get<UIStateService>().SetState(dialogState, true);
    if (IsActiveAndEnabled())
        PlayLine(nextDialog);
    else
        _rememberedLine = nextDialog;
}

void UIDialog::PlayLine(const DialogLineAsset& line) {
    OfferNext(false);
    portrait->sprite = line.CharacterIcon();
    characterName->SetText(line.CharacterName());
    _shownText = line.Dialog();
    _typewriter.Stop();
    // The default of 10 characters per second gives a step of 0.1 seconds. The rate must be above
    // 0.
    _typewriter = StartRoutine(UIDialogHelper::ShowDialog(_shownText, dialogText, 1.0f / charactersPerSecond,
                                                          [this](const std::string&) { OfferNext(true); }));
}

void UIDialog::OfferNext(bool isOffered) {
    nextButton->Host().SetActive(isOffered);
    tapToNext->SetActive(isOffered);
}

void UIDialog::Skip() {
    if (!_typewriter.IsRunning())
        return;
    // A stopped typewriter never reaches its finishing callback, so the full text and the next
    // button are set here.
    _typewriter.Stop();
    dialogText->SetText(_shownText);
    OfferNext(true);
}

void UIDialog::Next() {
    auto& service = Services::Get<DialogService>();
    // When a scene ends, its callback may already have begun another. IsPlaying is then true, and
    // the popup must stay in the dialogue state.
    if (service.RunNextDialog() || service.IsPlaying())
        return;
    Services::Get<UIStateService>().SetState(gameplayState, true);
    _shownText.clear();
}

} // namespace Game
