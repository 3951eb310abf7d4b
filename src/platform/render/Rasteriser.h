#pragma once

#include "platform/render/AtlasTexture.h"

#include <map>

namespace Platform {

// Draws a DrawList with OpenGL ES 3: one program, one instance for each quad, and the atlas pages as the layers of one
// texture. A page is read from disk when a quad first shows it. The context that was current when the rasteriser was
// made must be current for every call and for its destruction. Throws std::runtime_error when the device cannot do it.
class Rasteriser {
public:
    Rasteriser();
    ~Rasteriser();
    Rasteriser(const Rasteriser&) = delete;
    Rasteriser& operator=(const Rasteriser&) = delete;

    // Into the bound framebuffer, which has the size of Screen's window.
    void Draw(const DrawList& list);
    // Reads pages ahead of need, so that none stalls a frame later. Call it once a frame.
    void Preload() { _atlas.Preload(); }
    // Like Draw, but into a picture.
    Bitmap Capture(const DrawList& list);

private:
    void Bind(const std::shared_ptr<Bitmap>& bitmap);
    void DrawBatch(const DrawList::Batch& batch);

    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    int _toClipLocation = 0;
    int _originLocation = 0;
    int _toTextureLocation = 0;
    int _layersLocation = 0;
    AtlasTexture _atlas;
    std::map<std::shared_ptr<Bitmap>, ArrayTexture> _bitmaps;
};

} // namespace Platform
