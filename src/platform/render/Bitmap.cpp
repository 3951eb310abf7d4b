#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG); // not safe to leave to racing threads
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), SDL_GetError()));
    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint8_t* to = bitmap.At(0, y).data();
        for (int x = 0; x < bitmap.width; ++x, from += 4, to += 4) {
            std::memcpy(to, from, 4);
            for (int channel = 0; channel < 3 && from[3] != 255; ++channel)
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
        }
    }
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), SDL_GetError()));
}

Bitmap Bitmap::Halved(int top, int bottom) const {
    Bitmap half(width / 2, (bottom - top) / 2);
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* upper = At(0, top + y * 2).data();
        const std::uint8_t* lower = At(0, top + y * 2 + 1).data();
        std::uint8_t* to = half.At(0, y).data();
        for (int x = 0; x < half.width; ++x, upper += 8, lower += 8, to += 4)
            for (int c = 0; c < 4; ++c)
                to[c] = static_cast<std::uint8_t>((upper[c] + upper[c + 4] + lower[c] + lower[c + 4] + 2) / 4);
    }
    return half;
}

void Bitmap::Touch(int top, int bottom) {
    const bool clean = touchedTop == touchedBottom;
    touchedTop = clean ? top : std::min(touchedTop, top);
    touchedBottom = clean ? bottom : std::max(touchedBottom, bottom);
}

} // namespace Platform
