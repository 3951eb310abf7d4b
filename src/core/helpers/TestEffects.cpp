/*
 * Waits for the first finger to touch down, then hides every effect, shows the one at index and
 * moves index on.
 */
#include "core/helpers/TestEffects.h"

#include "platform/input/Input.h"
#include "platform/ui/TextLabel.h"

namespace Game {

void TestEffects::Update() {
    const auto isTap = [](const Touch& touch) { return touch.fingerId == 0 && touch.phase == TouchPhase::Began; };
    // An empty list must stop here, since the lookup and the remainder below need at least one
    // effect.
    if (effects.empty() || std::ranges::none_of(Engine::Get<Input>().Touches(), isTap))
        return;
    for (const Ref<SceneObject>& effect : effects)
        effect->SetActive(false);
    activeeffect = effects.at(index);
    activeeffect->SetActive(true);
    UIText->SetText(fmt::format("{}. {}", index + 1, activeeffect->name));
    // With three effects index runs 0, 1, 2, 0, while the label counts from 1.
    index = (index + 1) % effects.size();
}

} // namespace Game
