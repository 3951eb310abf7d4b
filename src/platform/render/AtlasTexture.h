#pragma once

#include "platform/render/ArrayTexture.h"
#include "platform/render/Atlas.h"
#include "platform/render/DrawList.h"
#include "platform/render/PageLoader.h"

#include <optional>

namespace Platform {

// The atlas's pages on the graphics processor, as the layers of one texture. It holds the pages that the drawn lists
// keep (the scene's art) and those they show, and no others, for a phone has little memory. Setting memory aside is
// the longest step of a launch on a software driver, so the first texture has only the layers that the first lists
// needed. Once the pages kept have stayed the same for a moment, and Preload has begun, the texture is made anew with
// room for exactly those, the old one freed first, and Preload reads them in the background. A list that shows more
// pages than there are layers makes room for them and the pages kept at once; otherwise pages take turns.
class AtlasTexture {
public:
    using Pages = Atlas::Pages;

    AtlasTexture();

    // Waits for those of the list's pages that are not in a layer yet.
    void Prepare(const DrawList& list);
    // Call it once a frame. It may make the texture anew for the pages kept; it never waits, and adds a page at most.
    void Preload();

    void Bind() const { _texture->Bind(); }
    // By page; negative for one that is in none.
    std::span<const int> Layers() const { return _layerOfPage; }
    int LayerCount() const { return static_cast<int>(_pageOfLayer.size()); }
    // Pages read ahead of need, or read and waiting for a layer: each stands whole in memory.
    int PagesReadAhead() const { return _loader.UnderWay(); }
    // What the texture takes on the graphics processor.
    size_t Bytes() const { return _texture ? _texture->Bytes() : 0; }

private:
    bool IsLoaded(int page) const { return _layerOfPage[page] >= 0; }
    // Frees the texture, then makes one with a layer for each page of `room`.
    void Make(const Pages& room);
    bool HasRoom(const Pages& keep) const;
    // Into a free layer, or else the one of a page not to keep that was drawn longest ago.
    void Load(int page, const Pages& keep);
    void RequestMissing(const Pages& wanted);
    // The rows of a painted page that have changed.
    void UploadPainted(int page);

    std::optional<ArrayTexture> _texture;
    std::vector<int> _layerOfPage, _pageOfLayer;
    std::vector<std::int64_t> _drawnAt; // by page, the frame that last showed it
    std::int64_t _frame = 0;
    PageLoader _loader;
    Pages _kept;                   // by the latest list
    int _framesKept = 0;           // since the pages kept last changed
    std::optional<Pages> _madeFor; // the pages kept that the texture has room for
    Pages _lastNeeded;
};

} // namespace Platform
