#pragma once

#include "platform/render/ArrayTexture.h"
#include "platform/render/Atlas.h"
#include "platform/render/DrawList.h"
#include "platform/render/PageLoader.h"

#include <bitset>
#include <optional>

namespace Platform {

// The atlas's pages on the graphics processor, as the layers of one texture. Setting memory aside for all of them is
// the longest step of a launch on a software driver, so the texture has only the layers that the lists drawn so far
// needed at once, and pages take turns in them. That serves a first frame and screenshots; Preload then brings in
// everything.
class AtlasTexture {
public:
    AtlasTexture();

    // Waits for those of the list's pages that are not in a layer yet.
    void Prepare(const DrawList& list);
    // Call it once a frame. The first call makes room for every page; later ones never wait, and add a page at most.
    void Preload();

    void Bind() const { _texture->Bind(); }
    // By page; negative for one that is in none.
    std::span<const int> Layers() const { return _layerOfPage; }

private:
    using Pages = std::bitset<Atlas::MaxPages>;

    bool IsLoaded(int page) const { return _layerOfPage[page] >= 0; }
    void Recreate(int layers);
    // Into a layer that holds none of the pages to keep.
    void Load(int page, const Pages& keep);
    void RequestMissing(const Pages& wanted);

    std::optional<ArrayTexture> _texture;
    std::vector<int> _layerOfPage, _pageOfLayer;
    PageLoader _loader;
};

} // namespace Platform
