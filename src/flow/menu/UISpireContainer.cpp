/*
 * Shows one spire track as a ladder and sells its next level. InitializeSpireContainer has to come
 * first, since the other steps read the track through the stored pointer. A purchase goes through
 * SpireManager; Refresh then redraws the markers, texts and button from the track, and the ladder
 * scrolls to the next rung.
 */
#include "flow/menu/UISpireContainer.h"

#include "flow/meta/SpireManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiSystem.h"
#include "services/analytics/AnalyticsService.h"

namespace Game {

void UISpireContainer::Awake() {
    upgradeButton->OnClick.Subscribe(this, &UISpireContainer::OnUpgradeClicked);
}

void UISpireContainer::InitializeSpireContainer(const SpireDataInstance& track, Sprite icon, std::string_view label) {
    // A pointer and not a copy, so that Refresh sees the level that a purchase has changed.
    _spireDataInstance = &track;
    recapText->SetText(label);
    for (Image* image : spriteImagesIcons)
        image->sprite = icon;
    for (int level = 0; level < std::ssize(spireTexts); ++level)
        spireTexts[level]->SetText(fmt::format("+{}", track.GetValueAtLevel(level)));
    Refresh();
    ladder->SetNormalizedPosition(PositionOfNextRung());
}

void UISpireContainer::Refresh() {
    const SpireDataInstance& track = *_spireDataInstance;
    const int owned = track.currentLevel;
    const bool hasMore = track.HasMoreLevelToPurchase();
    upgradeText->SetText(hasMore ? fmt::format("LEVEL {}", owned) : "MAX");
    recapTextNumber->SetText(fmt::format("{}", track.accumValue + static_cast<float>(track.BaseValue)));
    priceText->SetText(fmt::format("{}", track.GetPriceAtLevel(owned + 1)));

    // With level 2 owned, rungs 0 to 2 show the owned marker, rungs from 4 on the locked one, and
    // rung 3 neither, as the button goes there.
    for (int level = 0; level < std::ssize(spireButtonsOnOff); ++level) {
        spireButtonsAcquired[level]->SetActive(level <= owned);
        spireButtonsOnOff[level]->SetActive(level > owned + 1);
    }
    upgradeButton->Host().SetActive(hasMore);
    // At the top there is no next rung to hold the button, and at() would throw for an index past
    // the end.
    if (hasMore)
        upgradeButtonParent->SetParent(spireItems.at(owned + 1), /*keepWorldTransform=*/false);
}

void UISpireContainer::OnUpgradeClicked() {
    const SpireType type = _spireDataInstance->type;
    // Taken before the purchase, so that analytics gets the level that was bought and not the one
    // after it.
    const int nextLevel = _spireDataInstance->currentLevel + 1;
    if (!SpireManager::Instance()->PurchaseNextLevel(type, nextLevel))
        return;
    Refresh();
    Services::Get<AnalyticsService>().TrackSacredSpireUpgradePurchased(EnumName(type), nextLevel);

    // A second purchase within 0.35 seconds would otherwise leave two scrolls pulling at the
    // ladder.
    Tweens::Kill(*this);
    Tweens::To(this, ladder->NormalizedPosition(), PositionOfNextRung(), 0.35f,
               [this](float position) { ladder->SetNormalizedPosition(position); });
}

float UISpireContainer::PositionOfNextRung() const {
    UiSystem::Get().Refresh();
    const float length = ladder->content->LaidOutSize().y;
    const float window = ladder->Frame().LaidOutSize().y;
    // The next rung has the index owned + 1, and its middle is half a rung further. With 10 rungs,
    // a length of 1000, a window of 400 and level 2 owned, the middle is at 350, which lies a
    // quarter of the way from 200 to 800.
    const float rungs = static_cast<float>(_spireDataInstance->currentLevel) + 1.5f;
    return InverseLerp(window / 2, length - window / 2, length * rungs / static_cast<float>(spireItems.size()));
}

} // namespace Game
