#include "platform/render/AtlasTexture.h"

#include "platform/render/PaintedPages.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr int MipLevels = 3;
constexpr int NoPlace = -1;

bool IsPainted(int page) {
    return page < PaintedPages::Count;
}

} // namespace

AtlasTexture::AtlasTexture() : _layerOfPage(Atlas::Get().PageCount(), NoPlace), _loader(MipLevels) {}

void AtlasTexture::Prepare(const DrawList& list) {
    Pages needed;
    for (const Quad& quad : list.Quads())
        needed[quad.flashAndPage[3]] = true;

    if (needed.count() > _pageOfLayer.size()) {
        RequestMissing(needed); // they are decoded while the driver sets memory aside
        Recreate(static_cast<int>(needed.count()));
    }
    for (int page = 0; page < std::ssize(_layerOfPage); ++page) {
        if (!needed[page])
            continue;
        if (!IsLoaded(page)) {
            RequestMissing(needed);
            Load(page, needed);
        }
        if (IsPainted(page))
            _texture->UploadTouched(PaintedPages::Get().Pixels(page), _layerOfPage[page]);
    }
}

void AtlasTexture::Preload() {
    const Pages all = ~Pages();
    if (_pageOfLayer.size() < _layerOfPage.size())
        Recreate(static_cast<int>(_layerOfPage.size()));
    RequestMissing(all);
    for (int page = PaintedPages::Count; page < std::ssize(_layerOfPage); ++page)
        if (!IsLoaded(page) && _loader.IsReady(page))
            return Load(page, all);
}

void AtlasTexture::Recreate(int layers) {
    std::ranges::fill(_layerOfPage, NoPlace);
    _pageOfLayer.clear();
    _texture.emplace(Atlas::PageSide, Atlas::PageSide, layers, MipLevels);
    _pageOfLayer.resize(layers, NoPlace);
}

void AtlasTexture::Load(int page, const Pages& keep) {
    auto place = std::ranges::find(_pageOfLayer, NoPlace);
    if (place == _pageOfLayer.end()) {
        place = std::ranges::find_if(_pageOfLayer, [&](int held) { return !keep[held]; });
        _layerOfPage[*place] = NoPlace;
    }
    *place = page;
    const int layer = _layerOfPage[page] = static_cast<int>(place - _pageOfLayer.begin());

    if (IsPainted(page)) {
        Bitmap& pixels = PaintedPages::Get().Pixels(page);
        pixels.Touch(0, pixels.height);
        return;
    }
    const std::vector<Bitmap> levels = _loader.Take(page);
    for (int level = 0; level < std::ssize(levels); ++level)
        _texture->Upload(levels[level], layer, level);
}

void AtlasTexture::RequestMissing(const Pages& wanted) {
    for (int page = PaintedPages::Count; page < std::ssize(_layerOfPage); ++page)
        if (wanted[page] && !IsLoaded(page))
            _loader.Request(page);
}

} // namespace Platform
