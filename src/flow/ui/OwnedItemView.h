#pragma once

#include "core/Prelude.h"
#include "platform/ui/Image.h"

namespace Game {

// A slot of the HUD for the icon of one owned weapon. It stays out of sight until it is filled.
class OwnedItemView : public Component {
public:
    Ref<Image> _itemImage;

    void SetImage(Sprite sprite) {
        _itemImage->sprite = sprite;
        Host().SetActive(true);
    }
};

} // namespace Game
