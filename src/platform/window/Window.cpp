/*
 * Opens an SDL window with an OpenGL ES context, feeds its events to the engine and draws finished
 * frames into it. Construction follows the order of the members: video subsystem, window, context,
 * rasteriser; destruction runs the other way, so each still has what it was built on. After that
 * the caller alternates PollEvents, which also brings Screen, text entry and the sleep setting up
 * to date, with Present, which draws, swaps and then sees to preloading and the icon. The icon is
 * read on another thread and comes back through a future, so that the window itself is touched
 * only by the presenting thread.
 */
#include "platform/window/Window.h"

#include "platform/hosted/Device.h"
#include "platform/render/Atlas.h"
#include "platform/render/Rasteriser.h"
#include "platform/render/Screen.h"
#include "platform/scene/Clock.h"
#include "platform/scene/Engine.h"
#include "platform/window/InputEvents.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Platform {
namespace {

constexpr const char* NoDisplay = "There is no display to open a window on; check DISPLAY or WAYLAND_DISPLAY";
// Seconds. Making room for the scene's art holds up a frame, so the opening picture gets to fade in first.
constexpr double PreloadDelay = 0.5;

// SDL keeps only its latest error, so call this before another SDL call can replace it.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    float fit = 1;
    // Both sides shrink by the same factor, which keeps the proportions. With 900 usable and the
    // default 540 by 960, fit is 0.94 * 900 / 960, about 0.881, and the window about 475 by 846.
    // If the bounds cannot be read, fit stays 1.
    if (SDL_Rect room; SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h < options.height)
        fit = 0.94f * static_cast<float>(room.h) / static_cast<float>(options.height);
    const glm::ivec2 size(Vec2(options.width, options.height) * fit);

    // These attributes apply to what is created after them, so they have to be set before the
    // window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Null on failure; the constructor checks for that.
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Empty when the page cannot be read, which the rasteriser reports.
Bitmap ReadIcon(const std::filesystem::path& pageFile, Rect texels) try {
    const Bitmap page = Bitmap::LoadPng(pageFile);
    // Clipped before the icon's size is taken from it, so that the rows copied below stay within
    // the page.
    texels = texels.Intersection({{0, 0}, Vec2(page.width, page.height)});
    Bitmap icon(ToInt(texels.Width()), ToInt(texels.Height()));
    for (int y = 0; y < icon.height; ++y)
        std::copy_n(&page.At(ToInt(texels.min.x), ToInt(texels.min.y) + y), icon.width, &icon.At(0, y));
    return icon;
} catch (const std::exception&) {
    return {};
}

// Minimising counts as losing the focus, without waiting for a separate focus event.
void OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED)
        Engine::Current().SetFocus(true);
    else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED)
        Engine::Current().SetFocus(false);
}

// Runs with every poll, so a changed setting takes effect by the next one.
void FollowSleepSetting() {
    if (Device::Get().keepsScreenAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace

Window::Video::Video() {
    // The click that gives the window the focus also reaches the game as a click.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask the X11 window manager to switch compositing off for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland cannot work without this folder, and its library prints a complaint when it is tried all the same.
    if (!SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(NoDisplay);
    // Left to choose, SDL settles for a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named through the hint, which SDL also reads from the environment, is accepted even
    // if it shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so the subsystem is closed by hand.
        // SDL has no error to add here, since its start succeeded.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NoDisplay);
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options)
    : _window(OpenWindow(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    // Covers both failures: without a window no context is tried, and SDL's error text tells which
    // step went wrong.
    if (!_context)
        Fail("The game needs OpenGL ES 3, which this display does not offer");
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window.get(), 180, 320);
    FollowSize();
    // Has to come after the context, which SDL has made current on this thread by creating it.
    _rasteriser = std::make_unique<Rasteriser>();

    if (Sprite::Exists(options.icon)) {
        const SpriteFrame& frame = Sprite(options.icon).Data().frames.front();
        // The file and the rectangle are worked out on this thread and copied to the other. A
        // future from std::async waits in its destructor, so closing the window early waits for
        // the read to end.
        _icon = std::async(std::launch::async, ReadIcon, Atlas::Get().PageFile(frame.page), frame.texels);
    }
}

Window::~Window() = default;

void Window::FollowSize() {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    Screen::Resize(pixels.x, pixels.y);
    // The lower bound of 1 prevents a division by zero for a window without a size. A drawable
    // 1080 pixels wide on 540 points gives 2.
    _pixelsPerPoint = Vec2(pixels) / glm::max(Vec2(points), 1.0f);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Engine::Current().RequestQuit();
        else if (event.type == SDL_WINDOWEVENT)
            OnWindowEvent(event.window);
        else
            ForwardInput(event, _pixelsPerPoint);
    }
    // Measured at each poll instead of on resize events, so a change of pixel density is noticed
    // too. The events above were converted with the ratio of the previous poll.
    FollowSize();
    FollowTextInput();
    FollowSleepSetting();
}

void Window::Present(const DrawList& list) {
    // While minimised, preloading and the icon wait as well.
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED)
        return;
    _rasteriser->Draw(list);
    SDL_GL_SwapWindow(_window.get());
    // Comes after the swap, so that the current picture is handed over before the hold-up.
    if (Clock::Now() > PreloadDelay)
        _rasteriser->Preload();
    ShowIconOnceRead();
}

void Window::ShowIconOnceRead() {
    // The future is not valid when there was no icon to read, nor once get() has emptied it, so
    // the icon is set at most once. Waiting zero seconds only asks whether it is ready.
    if (!_icon.valid() || _icon.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    Bitmap icon = _icon.get();
    if (icon.pixels.empty())
        return;
    // The surface borrows the bitmap's pixels, at 4 bytes each: a row of 64 takes 256 bytes.
    // SDL_SetWindowIcon makes its own copy, so both may go at the end of this method.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

} // namespace Platform
