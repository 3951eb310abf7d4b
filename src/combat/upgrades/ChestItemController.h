#pragma once

#include "core/Prelude.h"
#include "platform/Forward.h"
#include "platform/render/Sprite.h"

namespace Game {

struct WeaponData;

// One slot on the ring of the chest's wheel.
class ChestItemController final : public Component {
public:
    // Set by the builder
    Ref<Image> itemImage, selectedImage;

    const WeaponData* weaponData = nullptr;

    void SetItem(Sprite sprite, const WeaponData& data);
    void SetSelected(bool selected);
    // Swells, and stays large until it gets another item.
    void MarkAsWon();
};

} // namespace Game
