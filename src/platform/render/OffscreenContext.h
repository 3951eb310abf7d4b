#pragma once

namespace Platform {

// An OpenGL ES 3 context that needs no window and no display, current on this thread while it lives. It is what a
// screenshot is drawn with when the game runs headless. Throws std::runtime_error when the machine has none to offer.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace Platform
