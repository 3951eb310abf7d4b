#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"

#include <future>

struct SDL_Window;

namespace Platform {

class Rasteriser;

struct WindowOptions {
    std::string title;
    std::string icon; // a sprite's name
    int width = 540;  // less on a display that is too low for it
    int height = 960;
};

// The application's window, with its OpenGL ES 3 context. It keeps Screen at its size, and passes what happens to it on
// to the engine and to Input. The system's requests to end (QuitSignals) count as closing it.
class Window {
public:
    // Throws std::runtime_error with one line for the player when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    void PollEvents();
    void Present(const DrawList& list);

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
    };

    void FollowSize();
    void ShowIconOnceRead();

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::unique_ptr<Rasteriser> _rasteriser;
    std::future<Bitmap> _icon;
    Vec2 _pixelsPerPoint{1, 1}; // pointer events come in points, which differ from pixels on a dense display
};

} // namespace Platform
