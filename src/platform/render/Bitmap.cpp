#include "platform/render/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

#include <sys/stat.h>

namespace Platform {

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

// A picture that cannot be written whole, as on a full disk, is a failure, and leaves no file that looks like one.
void Bitmap::SavePng(const std::filesystem::path& file) const {
    const auto fail = [&](const std::string& reason) {
        return std::runtime_error(fmt::format("Cannot write the picture {}: {}", file.string(), reason));
    };
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        throw fail(std::strerror(errno));
    struct stat status {};
    const bool isRegular = fstat(fileno(out), &status) == 0 && S_ISREG(status.st_mode);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The first step that fails names the cause: the system's, or else the encoder's own message.
    std::optional<std::string> reason;
    const auto note = [&reason](bool failed, const char* ownMessage) {
        if (failed && !reason)
            reason = errno ? std::strerror(errno) : ownMessage;
        errno = 0;
    };
    errno = 0;
    note(png_image_write_to_stdio(&image, out, 0, pixels.data(), 0, nullptr) == 0, image.message);
    note(std::fflush(out) != 0 || std::ferror(out), "the stream failed");
    note(std::fclose(out) != 0, "the file could not be closed");
    png_image_free(&image);
    if (!reason)
        return;
    if (std::error_code ignored; isRegular)
        std::filesystem::remove(file, ignored);
    throw fail(*reason);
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
