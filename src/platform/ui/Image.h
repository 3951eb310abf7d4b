#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/UiElement.h"

namespace Platform {

enum class ImageFit {
    Stretch, // to the rectangle; a sprite with a border is nine-sliced
    Contain, // keeps its shape, as large as the rectangle allows
    Cover,   // keeps its shape and fills the rectangle; the excess is cut off
};

// How an image grows with its fill amount: from the left, from the bottom, or clockwise from the top.
enum class ImageFill { Horizontal, Vertical, Radial };

// Shows a sprite, or a Texture through its AsSprite. Without one it shows nothing; for a plain colour use
// Sprite::White.
class Image : public Graphic {
public:
    explicit Image(Sprite shown = {}) : sprite(shown) {}

    Sprite sprite;
    int frame = 0; // while no clip plays
    ImageFit fit = ImageFit::Stretch;
    ImageFill fill = ImageFill::Horizontal;
    float fillAmount = 1;
    float borderScale = 1;
    Color flash{1, 1, 1, 0}; // replaces the picture's colours, by as much as its alpha
    bool additive = false;

    // Starts a clip of the sprite, on engine time. A name that the sprite lacks stops the animation.
    void Play(std::string_view clip);
    // False once a clip that plays once has ended.
    bool IsPlaying(std::string_view clip) const;

    float Measure(const UiNode& node, Axis axis) override;
    void Draw(DrawList& list, const UiNode& node) override;

private:
    float ClipTime() const;

    std::string _clip;
    double _clipStart = 0;
};

} // namespace Platform
