#pragma once

#include <optional>

#include "core/Prelude.h"
#include "flow/dialogue/DialogAssets.h"
#include "platform/Forward.h"
#include "platform/ui/UIState.h"

namespace Game {

// The dialogue popup: types a line out, then waits for a tap.
class UIDialog : public Component {
public:
    Ref<Image> portrait;
    Ref<TextLabel> dialogText, characterName;
    Ref<SceneObject> tapToNext;
    Ref<Button> nextButton, skipButton;
    int charactersPerSecond = 10;
    UIState dialogState, gameplayState;

    void DisplayDialog(const DialogLineAsset& nextDialog);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlayLine(const DialogLineAsset& line);
    void OfferNext(bool isOffered);
    void Skip();
    void Next();

    std::string _shownText;
    std::optional<DialogLineAsset> _rememberedLine; // until the popup is shown
    TaskHandle _typewriter;
};

} // namespace Game
