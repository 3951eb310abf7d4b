#pragma once

#include "platform/render/Drawable.h"

namespace Platform {

// Shows a sprite with its pivot on the object, at Sprite::PixelsPerUnit, and plays the clips of its sheet. The frame
// is worked out from the clock when it is drawn, so a crowd animates at no cost to the update. A sheet starts on its
// first clip by itself, and the clip starts over whenever the renderer is enabled.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, SortingLayer startLayer = SortingLayer::Actors, int startOrder = 0);

    Color color;
    Color flash{1, 1, 1, 0}; // replaces the picture's colours, by as much as its alpha
    bool additive = false;
    bool flipX = false;
    bool flipY = false;
    Vec2 offset{};      // from the object to the pivot, in local units; flips with the picture
    Vec2 size{};        // in local units, nine-sliced if the sprite has a border; zero for the sprite's own
    bool tiled = false; // repeat over `size`, where it would stretch

    Sprite GetSprite() const { return _sprite; }
    // Sheets with the same clip names are interchangeable: the clip that is playing goes on in the new one.
    void SetSprite(Sprite sprite);

    // Leaves a clip that is already the current one alone, unless told to restart. False when the sheet has none such.
    bool Play(std::string_view clip, bool restart = false);
    void ShowFrame(int frame); // ends the clip
    const SpriteClip* Clip() const { return _clip; }
    bool IsPlaying(std::string_view clip) const { return _clip && _clip->name == clip; }
    bool IsClipFinished() const { return !_clip || (!_clip->loops && ClipTime() >= _clip->Duration()); }
    int Frame() const { return _clip ? _clip->FrameAt(ClipTime()) : _frame; }

    float ClipTime() const;
    void SetClipTime(float seconds); // a random one keeps a crowd out of step
    float Speed() const { return _speed; }
    void SetSpeed(float factor); // 0 holds the frame

    bool IsFarFrom(const Rect& visible) const override;
    Rect Bounds(const Affine& localToWorld) const override;
    void Draw(const DrawContext& context) override;
    void OnEnable() override;

private:
    Rect LocalArea() const;
    Affine Flipped(Affine transform) const;
    void DrawTiles(const DrawContext& context, const Paint& paint) const;

    Sprite _sprite;
    const SpriteClip* _clip = nullptr;
    int _frame = 0;
    float _speed = 1;
    float _clipTimeAtMark = 0;
    double _mark = 0; // on the clock
};

} // namespace Platform
