#include "platform/render/AtlasTexture.h"

#include "platform/base/Console.h"
#include "platform/render/PaintedPages.h"

#include <fmt/format.h>

#include <algorithm>

namespace Platform {
namespace {

// Art is drawn at its own size or larger in a 1080 x 1920 window, where mipmaps would only take memory; data-scale
// keeps what is shown smaller from shrinking much further.
constexpr int MipLevels = 1;
constexpr int NoPlace = -1;
// A scene's map, and whatever else it keeps, comes a few frames after the scene, so a change waits for the rest.
constexpr int SettlingFrames = 30;

bool IsPainted(int page) {
    return page < PaintedPages::Count;
}

double Megabytes(size_t bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

} // namespace

AtlasTexture::AtlasTexture()
    : _layerOfPage(Atlas::Get().PageCount(), NoPlace), _drawnAt(_layerOfPage.size()), _loader(MipLevels) {}

void AtlasTexture::Prepare(const DrawList& list) {
    Pages needed;
    for (const Quad& quad : list.Quads())
        needed[quad.flashAndPage[3]] = true;
    if (list.keptPages != _kept) {
        _kept = list.keptPages;
        _framesKept = 0;
    }
    _lastNeeded = needed;
    ++_frame;
    for (int page = 0; page < std::ssize(_drawnAt); ++page)
        if (needed[page])
            _drawnAt[page] = _frame;

    if (!_texture || needed.count() > _pageOfLayer.size())
        Make(needed | _kept);
    for (int page = 0; page < std::ssize(_layerOfPage); ++page) {
        if (!needed[page])
            continue;
        // Read on a thread of its own while the texture is the scene's and has a layer to spare; otherwise the page,
        // read whole, would stand in memory beside a full texture or the last scene's, so it is read in bands.
        if (!IsLoaded(page)) {
            if (_madeFor == _kept && HasRoom(_kept | needed))
                RequestMissing(needed);
            Load(page, needed);
        }
        if (IsPainted(page))
            UploadPainted(page);
    }
}

void AtlasTexture::UploadPainted(int page) {
    // A glyph page is made RGBA this many rows at a time: 640 kB, against 6.25 MB for a page.
    constexpr int RowsAtOnce = 128;
    PaintedPages& painted = PaintedPages::Get();
    const auto [top, bottom] = painted.TakeTouched(page);
    for (int row = top; row < bottom; row += RowsAtOnce)
        _texture->UploadAt(painted.Rows(page, row, std::min(row + RowsAtOnce, bottom)), row, _layerOfPage[page]);
}

void AtlasTexture::Preload() {
    if (_madeFor != _kept && ++_framesKept > SettlingFrames)
        Make(_kept | _lastNeeded);
    const Pages wanted = _kept | _lastNeeded;
    // A page read ahead with no layer to go to would wait in memory, beside the texture.
    if (_madeFor != _kept || !HasRoom(wanted))
        return;
    RequestMissing(_kept);
    for (int page = 0; page < std::ssize(_layerOfPage); ++page)
        if (_kept[page] && !IsLoaded(page) && (IsPainted(page) || _loader.IsReady(page)))
            return Load(page, wanted);
}

void AtlasTexture::Make(const Pages& room) {
    RequestMissing(_lastNeeded); // they are decoded while the driver sets memory aside
    const int layers = std::max(static_cast<int>(room.count()), 1);
    std::ranges::fill(_layerOfPage, NoPlace);
    _pageOfLayer.assign(layers, NoPlace);
    _madeFor = (room & _kept) == _kept ? std::optional(_kept) : std::nullopt;
    _texture.reset();
    _texture.emplace(Atlas::PageSide, Atlas::PageSide, layers, MipLevels);
    const ArrayTexture::Memory& held = ArrayTexture::Held();
    Console::Log(fmt::format("[Render] The art takes {} layers, {:.1f} MB; all textures {:.1f} MB, at most {:.1f} MB",
                             layers, Megabytes(Bytes()), Megabytes(held.bytes), Megabytes(held.peakBytes)));
}

bool AtlasTexture::HasRoom(const Pages& keep) const {
    return std::ranges::any_of(_pageOfLayer, [&](int held) { return held == NoPlace || !keep[held]; });
}

void AtlasTexture::Load(int page, const Pages& keep) {
    auto place = std::ranges::find(_pageOfLayer, NoPlace);
    if (place == _pageOfLayer.end()) {
        const auto givesWay = [&](int held) { return keep[held] ? _frame + 1 : _drawnAt[held]; };
        place = std::ranges::min_element(_pageOfLayer, {}, givesWay); // the one drawn longest ago
        _layerOfPage[*place] = NoPlace;
    }
    *place = page;
    const int layer = _layerOfPage[page] = static_cast<int>(place - _pageOfLayer.begin());

    if (IsPainted(page)) {
        PaintedPages::Get().Touch(page, 0, PaintedPages::Get().Height(page));
        return;
    }
    // A page that nobody read ahead is read while it is uploaded, a band at a time.
    _loader.TakeInBands(page, [&](const Bitmap& band, int top) { _texture->UploadAt(band, top, layer); });
}

void AtlasTexture::RequestMissing(const Pages& wanted) {
    for (int page = PaintedPages::Count; page < std::ssize(_layerOfPage); ++page)
        if (wanted[page] && !IsLoaded(page))
            _loader.Request(page);
}

} // namespace Platform
