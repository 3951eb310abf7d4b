#include "platform/render/PageLoader.h"

#include "platform/base/Console.h"
#include "platform/render/Atlas.h"

#include <malloc.h>

namespace Platform {
namespace {

constexpr size_t MostPagesUnderWay = 1; // each holds a core, and its pixels twice over
constexpr int LargeBlock = 1 << 20;     // bytes
constexpr int BandRows = 128;           // 640 kB of a page

std::vector<Bitmap> ReadLevels(const std::filesystem::path& file, int count) {
    std::vector<Bitmap> levels;
    levels.push_back(Bitmap::LoadPng(file));
    while (std::ssize(levels) < count)
        levels.push_back(levels.back().Halved(0, levels.back().height));
    return levels;
}

} // namespace

// A page's pixels are made on one thread and freed on another. Left to itself, the allocator soon serves blocks of that
// size from each thread's own heap, which keeps them after they are freed: tens of megabytes that nothing uses.
PageLoader::PageLoader(int mipLevels) : _mipLevels(mipLevels) {
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

void PageLoader::Request(int page) {
    if (_underWay.size() < MostPagesUnderWay && !_underWay.contains(page) && !_unreadable.contains(page))
        _underWay[page] = std::async(std::launch::async, ReadLevels, Atlas::Get().PageFile(page), _mipLevels);
}

bool PageLoader::IsReady(int page) const {
    const auto found = _underWay.find(page);
    return found != _underWay.end() && found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<Bitmap> PageLoader::Take(int page) {
    if (_unreadable.contains(page))
        return {};
    try {
        auto requested = _underWay.extract(page);
        return requested ? requested.mapped().get() : ReadLevels(Atlas::Get().PageFile(page), _mipLevels);
    } catch (const std::runtime_error& error) {
        Console::LogError(error.what());
        _unreadable.insert(page);
        return {};
    }
}

void PageLoader::TakeInBands(int page, const std::function<void(const Bitmap& band, int top)>& take) {
    if (_underWay.contains(page) || _unreadable.contains(page)) {
        const std::vector<Bitmap> levels = Take(page);
        if (!levels.empty())
            take(levels.front(), 0);
        return;
    }
    try {
        Bitmap::LoadPngInBands(Atlas::Get().PageFile(page), BandRows, take);
    } catch (const std::runtime_error& error) {
        Console::LogError(error.what());
        _unreadable.insert(page);
    }
}

} // namespace Platform
