#include "platform/render/PageLoader.h"

#include "platform/base/Console.h"
#include "platform/render/Atlas.h"
#include "platform/render/PaintedPage.h"

#include <utility>

namespace Platform {
namespace {

constexpr int PagesAhead = 3; // each holds a core and 40 MB while it is under way

std::vector<Bitmap> ReadLevels(const std::filesystem::path& file, int count) {
    std::vector<Bitmap> levels;
    levels.push_back(Bitmap::LoadPng(file));
    while (std::ssize(levels) < count)
        levels.push_back(levels.back().Halved(0, levels.back().height));
    return levels;
}

} // namespace

PageLoader::PageLoader(int mipLevels) : _mipLevels(mipLevels), _pages(Atlas::Get().PageCount()) {
    _pages[PaintedPage::Index].taken = true;
}

void PageLoader::Request(int page) {
    if (!_pages[page].taken && !_pages[page].levels.valid())
        _pages[page].levels = std::async(std::launch::async, ReadLevels, Atlas::Get().PageFile(page), _mipLevels);
}

std::vector<Bitmap> PageLoader::Take(int page) {
    Request(page);
    if (std::exchange(_pages[page].taken, true))
        return {};
    try {
        return _pages[page].levels.get();
    } catch (const std::runtime_error& error) {
        Console::LogError(error.what());
        return {};
    }
}

std::optional<int> PageLoader::ReadAhead() {
    for (int page = 0, underWay = 0; page < std::ssize(_pages) && underWay < PagesAhead; ++page) {
        if (_pages[page].taken)
            continue;
        Request(page);
        ++underWay;
        if (_pages[page].levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return page;
    }
    return std::nullopt;
}

bool PageLoader::AllTaken() const {
    return std::ranges::all_of(_pages, &Page::taken);
}

} // namespace Platform
