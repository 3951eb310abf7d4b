#pragma once

#include "platform/render/Bitmap.h"

#include <future>
#include <map>
#include <set>

namespace Platform {

// Decodes the atlas's page files on threads of its own.
class PageLoader {
public:
    explicit PageLoader(int mipLevels);

    // Starts on the page, unless it is under way or enough others are.
    void Request(int page);
    // Whether Take would not have to wait.
    bool IsReady(int page) const;
    // Pages under way, or read and not yet taken.
    int UnderWay() const { return static_cast<int>(_underWay.size()); }
    // Waits for the page and gives its levels, largest first. Empty when it is unreadable, which is logged once: a
    // page that failed is not read again when the texture is made anew.
    std::vector<Bitmap> Take(int page);
    // The page's largest level, to `take` with the row it starts at: whole if it was under way, or else read from its
    // file a band of rows at a time, so that it never stands in memory whole. Nothing when it is unreadable, as above.
    void TakeInBands(int page, const std::function<void(const Bitmap& band, int top)>& take);

private:
    int _mipLevels;
    std::map<int, std::future<std::vector<Bitmap>>> _underWay;
    std::set<int> _unreadable;
};

} // namespace Platform
