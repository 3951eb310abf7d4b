#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/PageLoader.h"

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
    // Reads pages ahead of need, so that none stalls a frame later. Call it once a frame; it never waits.
    void Preload();
    // Like Draw, but into a picture.
    Bitmap Capture(const DrawList& list);

private:
    struct Uploaded {
        std::shared_ptr<Bitmap> bitmap;
        unsigned texture;
    };

    void UploadPages(const DrawList& list);
    void UploadPage(int page);
    void Bind(const std::shared_ptr<Bitmap>& bitmap);
    void DrawBatch(const DrawList::Batch& batch);

    unsigned _program = 0;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
    unsigned _atlas = 0;
    int _toClipLocation = 0;
    int _toTextureLocation = 0;
    PageLoader _pages;
    std::vector<Uploaded> _bitmaps;
};

} // namespace Platform
