#include "platform/render/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

} // namespace

// Straight into the bitmap, row by row: a page never stands in memory twice while it is read.
Bitmap Bitmap::LoadPng(const std::filesystem::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Bitmap bitmap;
    if (png_image_begin_read_from_file(&image, file.c_str()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        bitmap = Bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) != 0) {
            for (Pixel& pixel : bitmap.pixels)
                for (int channel = 0; channel < 3 && pixel[3] != 255; ++channel)
                    pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
            return bitmap;
        }
    }
    const std::string reason = image.message;
    png_image_free(&image);
    throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", file.string(), reason));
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
