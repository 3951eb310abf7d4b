/*
 * Looks up sprites, their clips and the frame to show at a given time. A handle points at data
 * owned elsewhere, or at Null, and is never a null pointer.
 */
#include "platform/render/Sprite.h"

#include "platform/render/Atlas.h"
#include "platform/render/PaintedPages.h"

namespace Platform {

int SpriteClip::FrameAt(float seconds) const {
    const int step = std::max(ToInt(seconds * fps), 0);
    // With 4 frames at 8 fps, 0.75 seconds is step 6: frame 2 of a loop, or the last one, 3, of a
    // clip that plays once.
    return first + (loops ? step % count : std::min(step, count - 1));
}

const SpriteData Sprite::Null;

Sprite::Sprite(std::string_view name) : _data(name.empty() ? &Null : &Atlas::Get().Find(name)) {}

bool Sprite::Exists(std::string_view name) {
    return Atlas::Get().Contains(name);
}

Sprite Sprite::White() {
    return Sprite(PaintedPages::Get().white);
}

Sprite Sprite::Disc() {
    return Sprite(PaintedPages::Get().disc);
}

Sprite Sprite::Glow() {
    return Sprite(PaintedPages::Get().glow);
}

const SpriteClip* Sprite::FindClip(std::string_view name) const {
    const auto clip = std::ranges::find(_data->clips, name, &SpriteClip::name);
    return clip == _data->clips.end() ? nullptr : &*clip;
}

} // namespace Platform
