#pragma once

#include "platform/render/Bitmap.h"

#include <future>
#include <optional>

namespace Platform {

// Decodes the atlas's page files on threads of its own, and hands each page over once.
class PageLoader {
public:
    explicit PageLoader(int mipLevels);

    // Starts on the page, unless that has happened.
    void Request(int page);
    // Waits for the page and gives its levels, largest first. Empty when it was taken before, or (logged) unreadable.
    std::vector<Bitmap> Take(int page);
    // Keeps a few of the remaining pages under way, and names one that Take would not have to wait for.
    std::optional<int> ReadAhead();
    bool AllTaken() const;

private:
    struct Page {
        std::future<std::vector<Bitmap>> levels;
        bool taken = false;
    };

    int _mipLevels;
    std::vector<Page> _pages;
};

} // namespace Platform
