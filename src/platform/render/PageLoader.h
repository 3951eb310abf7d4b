#pragma once

#include "platform/render/Bitmap.h"

#include <future>
#include <map>

namespace Platform {

// Decodes the atlas's page files on threads of its own.
class PageLoader {
public:
    explicit PageLoader(int mipLevels) : _mipLevels(mipLevels) {}

    // Starts on the page, unless it is under way or enough others are.
    void Request(int page);
    // Whether Take would not have to wait.
    bool IsReady(int page) const;
    // Waits for the page and gives its levels, largest first. Empty, and logged, when it is unreadable.
    std::vector<Bitmap> Take(int page);

private:
    int _mipLevels;
    std::map<int, std::future<std::vector<Bitmap>>> _underWay;
};

} // namespace Platform
